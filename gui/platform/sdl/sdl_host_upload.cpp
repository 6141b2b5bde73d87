/*
 * Puts the THostImage that TSdlHost::Draw paints over the host's own frame, through either an
 * SDL_Renderer texture (THostTexture) or a texture in a current OpenGL 2.1 or ES 2 context
 * (THostGlTexture). Both follow the same cycle: Upload keeps the image's covered rectangle and
 * copies into the texture either the whole image, when the texture is new or the image's size
 * changed, or only the rectangles Draw reported. Their Draw then blends just the covered part. The
 * renderer path copies cairo's pixels as they are when the renderer accepts a premultiplied blend
 * mode, and otherwise converts them to straight alpha. The GL path swaps red and blue, and it
 * saves the program, bindings, blend, viewport and enable flags it changes and puts them back
 * afterwards.
 */
#include "gui/platform/sdl/sdl_host_upload.h"

#include <SDL_opengl.h>

#include <algorithm>

namespace vostrel {

namespace {

// cairo's premultiplied pixel made straight, for a renderer that blends
// only straight alpha.
uint32_t Straight(uint32_t p) {
    // Alpha sits in the top byte of cairo's native word.
    const uint32_t a = p >> 24;
    // Fully transparent and fully opaque pixels read the same in both forms, so they skip the
    // division.
    if (a == 0 || a == 255) return p;
    // Undoes the premultiplication with rounding and caps it at 255: with alpha 128, a stored 64
    // gives (16320 + 64) / 128 = 128.
    auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | un(p >> 16 & 255) << 16 | un(p >> 8 & 255) << 8 | un(p & 255);
}

// The rectangle inside the image, or empty.
THostRect Clipped(const THostImage& image, const THostRect& r) {
    // For a 100 by 50 image, {90, 40, 20, 20} clips to {90, 40, 10, 10}. A rectangle wholly
    // outside comes back all zero, and Copy checks its width for that.
    const int x0 = std::max(0, r.X), y0 = std::max(0, r.Y);
    const int x1 = std::min(image.Width, r.X + r.W), y1 = std::min(image.Height, r.Y + r.H);
    return x1 > x0 && y1 > y0 ? THostRect{x0, y0, x1 - x0, y1 - y0} : THostRect{};
}

const uint32_t* Row(const THostImage& image, int x, int y) {
    // The stride counts bytes, so the row offset is taken on the byte pointer, in size_t so that a
    // large image does not overflow int.
    return reinterpret_cast<const uint32_t*>(image.Pixels + size_t(y) * size_t(image.Stride)) + x;
}

}  // namespace

THostTexture::~THostTexture() {
    if (fTexture) SDL_DestroyTexture(fTexture);
}

bool THostTexture::Make(int width, int height) {
    // Any earlier texture is replaced. fWidth and fHeight change only once the new one exists.
    if (fTexture) SDL_DestroyTexture(fTexture);
    // SDL's ARGB8888 is a packed native-endian word, the same layout as cairo's, so rows can be
    // copied unchanged.
    fTexture = SDL_CreateTexture(fRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!fTexture) return false;
    fWidth = width;
    fHeight = height;
    // Source times one plus destination times one minus source alpha: the compositing rule for
    // premultiplied pixels.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    fPremultiplied = SDL_SetTextureBlendMode(fTexture, premultiplied) == 0;
    // A renderer that rejects the custom mode gets ordinary alpha blending, and fPremultiplied
    // false makes Copy straighten every pixel.
    if (!fPremultiplied) SDL_SetTextureBlendMode(fTexture, SDL_BLENDMODE_BLEND);
    return true;
}

bool THostTexture::Upload(const THostImage& image, const std::vector<THostRect>& rects) {
    // With nothing drawn yet, the answer is whether an earlier texture exists.
    if (!image.Pixels) return fTexture != nullptr;
    fCovered = image.Covered;
    // A fresh texture holds none of the image, so the whole image goes in and the rectangles are
    // ignored.
    if (!fTexture || fWidth != image.Width || fHeight != image.Height) {
        if (!Make(image.Width, image.Height)) return false;
        Copy(image, {0, 0, image.Width, image.Height});
        return true;
    }
    for (const THostRect& r : rects) Copy(image, r);
    return true;
}

void THostTexture::Copy(const THostImage& image, const THostRect& rect) {
    const THostRect r = Clipped(image, rect);
    if (r.W == 0) return;
    const SDL_Rect to{r.X, r.Y, r.W, r.H};
    if (fPremultiplied) {
        // The premultiplied path reads straight from the image at its own stride.
        SDL_UpdateTexture(fTexture, &to, Row(image, r.X, r.Y), image.Stride);
        return;
    }
    // Straightened rows are packed tightly in the scratch buffer, so their pitch is r.W * 4 bytes.
    fScratch.resize(size_t(r.W) * size_t(r.H));
    for (int y = 0; y < r.H; ++y) {
        const uint32_t* from = Row(image, r.X, r.Y + y);
        std::transform(from, from + r.W, fScratch.begin() + ptrdiff_t(y) * r.W, Straight);
    }
    SDL_UpdateTexture(fTexture, &to, fScratch.data(), r.W * 4);
}

// The texture's pixels are the target's (the window's pixel size), so the
// covered part goes where it lies; a target of another size is scaled to.
void THostTexture::Draw() {
    // Without a covered part there is nothing to draw.
    if (!fTexture || fCovered.W == 0) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(fRenderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
    const SDL_Rect from{fCovered.X, fCovered.Y, fCovered.W, fCovered.H};
    // Scales into the output: with a 200-pixel-wide texture on a 400-pixel output, a covered part
    // at X 10 and 50 wide lands at 20 and 100 wide (integer division truncates).
    const SDL_Rect to{fCovered.X * w / fWidth, fCovered.Y * h / fHeight, fCovered.W * w / fWidth,
                      fCovered.H * h / fHeight};
    SDL_RenderCopy(fRenderer, fTexture, &from, &to);
}

// The entry points used, found through SDL: OpenGL 2.1 and ES 2 share them.
struct THostGlTexture::TGl {
    void(APIENTRY* GenTextures)(GLsizei, GLuint*);
    void(APIENTRY* DeleteTextures)(GLsizei, const GLuint*);
    void(APIENTRY* BindTexture)(GLenum, GLuint);
    void(APIENTRY* ActiveTexture)(GLenum);
    void(APIENTRY* TexParameteri)(GLenum, GLenum, GLint);
    void(APIENTRY* TexImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    void(APIENTRY* TexSubImage2D)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*);
    void(APIENTRY* PixelStorei)(GLenum, GLint);
    void(APIENTRY* GetIntegerv)(GLenum, GLint*);
    GLboolean(APIENTRY* IsEnabled)(GLenum);
    void(APIENTRY* Enable)(GLenum);
    void(APIENTRY* Disable)(GLenum);
    void(APIENTRY* BlendFuncSeparate)(GLenum, GLenum, GLenum, GLenum);
    void(APIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei);
    GLuint(APIENTRY* CreateShader)(GLenum);
    void(APIENTRY* ShaderSource)(GLuint, GLsizei, const GLchar* const*, const GLint*);
    void(APIENTRY* CompileShader)(GLuint);
    void(APIENTRY* GetShaderiv)(GLuint, GLenum, GLint*);
    void(APIENTRY* DeleteShader)(GLuint);
    GLuint(APIENTRY* CreateProgram)();
    void(APIENTRY* AttachShader)(GLuint, GLuint);
    void(APIENTRY* LinkProgram)(GLuint);
    void(APIENTRY* GetProgramiv)(GLuint, GLenum, GLint*);
    void(APIENTRY* DeleteProgram)(GLuint);
    void(APIENTRY* UseProgram)(GLuint);
    GLint(APIENTRY* GetAttribLocation)(GLuint, const GLchar*);
    GLint(APIENTRY* GetUniformLocation)(GLuint, const GLchar*);
    void(APIENTRY* Uniform1i)(GLint, GLint);
    void(APIENTRY* BindBuffer)(GLenum, GLuint);
    void(APIENTRY* VertexAttribPointer)(GLuint, GLint, GLenum, GLboolean, GLsizei, const void*);
    void(APIENTRY* EnableVertexAttribArray)(GLuint);
    void(APIENTRY* DisableVertexAttribArray)(GLuint);
    void(APIENTRY* DrawArrays)(GLenum, GLint, GLsizei);

    // Every name is looked up even after one fails. The result is true only when all of them were
    // found.
    bool Load() {
        bool all = true;
        auto get = [&all](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_GL_GetProcAddress(name));
            all = all && fn;
        };
        get(GenTextures, "glGenTextures");
        get(DeleteTextures, "glDeleteTextures");
        get(BindTexture, "glBindTexture");
        get(ActiveTexture, "glActiveTexture");
        get(TexParameteri, "glTexParameteri");
        get(TexImage2D, "glTexImage2D");
        get(TexSubImage2D, "glTexSubImage2D");
        get(PixelStorei, "glPixelStorei");
        get(GetIntegerv, "glGetIntegerv");
        get(IsEnabled, "glIsEnabled");
        get(Enable, "glEnable");
        get(Disable, "glDisable");
        get(BlendFuncSeparate, "glBlendFuncSeparate");
        get(Viewport, "glViewport");
        get(CreateShader, "glCreateShader");
        get(ShaderSource, "glShaderSource");
        get(CompileShader, "glCompileShader");
        get(GetShaderiv, "glGetShaderiv");
        get(DeleteShader, "glDeleteShader");
        get(CreateProgram, "glCreateProgram");
        get(AttachShader, "glAttachShader");
        get(LinkProgram, "glLinkProgram");
        get(GetProgramiv, "glGetProgramiv");
        get(DeleteProgram, "glDeleteProgram");
        get(UseProgram, "glUseProgram");
        get(GetAttribLocation, "glGetAttribLocation");
        get(GetUniformLocation, "glGetUniformLocation");
        get(Uniform1i, "glUniform1i");
        get(BindBuffer, "glBindBuffer");
        get(VertexAttribPointer, "glVertexAttribPointer");
        get(EnableVertexAttribArray, "glEnableVertexAttribArray");
        get(DisableVertexAttribArray, "glDisableVertexAttribArray");
        get(DrawArrays, "glDrawArrays");
        return all;
    }
};

namespace {

// The vertex shader passes positions through untouched, and the fragment shader samples the image.
// Each gets its version header in front when it is compiled.
constexpr const char* kVertexShader =
    "attribute vec2 aPosition;\n"
    "attribute vec2 aTexCoord;\n"
    "varying vec2 vTexCoord;\n"
    "void main() { vTexCoord = aTexCoord; gl_Position = vec4(aPosition, 0.0, 1.0); }\n";
constexpr const char* kFragmentShader =
    "varying vec2 vTexCoord;\n"
    "uniform sampler2D uImage;\n"
    "void main() { gl_FragColor = texture2D(uImage, vTexCoord); }\n";


bool OnGles() {
    int mask = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &mask);
    // This reads SDL's requested profile attribute, not the live context.
    return (mask & SDL_GL_CONTEXT_PROFILE_ES) != 0;
}

// cairo's B, G, R, A bytes (a native word on a little-endian machine) as
// GL's R, G, B, A, which both GL 2.1 and ES 2 take without extensions.
uint32_t SwapRedBlue(uint32_t p) { return (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16; }

}  // namespace

THostGlTexture::THostGlTexture() : fGl(new TGl{}) {
    // On any failure fProgram stays 0 and nothing further is set up.
    if (!fGl->Load()) return;
    TGl& gl = *fGl;
    // ES 2 needs #version 100 and a default float precision for the fragment shader. Desktop GL
    // 2.1 takes #version 120.
    const char* header = OnGles() ? "#version 100\nprecision mediump float;\n" : "#version 120\n";
    auto compile = [&](GLenum kind, const char* body) {
        const GLuint shader = gl.CreateShader(kind);
        // The header and body go in as two strings, and the compiler reads them as one source.
        const char* parts[] = {header, body};
        gl.ShaderSource(shader, 2, parts, nullptr);
        gl.CompileShader(shader);
        GLint ok = 0;
        gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            gl.DeleteShader(shader);
            return GLuint(0);
        }
        return shader;
    };
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vs && fs) {
        const GLuint program = gl.CreateProgram();
        gl.AttachShader(program, vs);
        gl.AttachShader(program, fs);
        gl.LinkProgram(program);
        GLint ok = 0;
        gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok)
            fProgram = program;
        else
            gl.DeleteProgram(program);
    }
    // Once linked, the program holds what it needs, so the shader objects are released whether or
    // not linking worked.
    if (vs) gl.DeleteShader(vs);
    if (fs) gl.DeleteShader(fs);
    if (!fProgram) return;
    fPosition = gl.GetAttribLocation(fProgram, "aPosition");
    fTexCoord = gl.GetAttribLocation(fProgram, "aTexCoord");
    fSampler = gl.GetUniformLocation(fProgram, "uImage");
}

THostGlTexture::~THostGlTexture() {
    if (fTexture) fGl->DeleteTextures(1, &fTexture);
    if (fProgram) fGl->DeleteProgram(fProgram);
    delete fGl;
}

void THostGlTexture::Upload(const THostImage& image, const std::vector<THostRect>& rects) {
    if (!Ready() || !image.Pixels) return;
    fCovered = image.Covered;
    TGl& gl = *fGl;
    GLint bound = 0;
    // The host's binding is read here and rebound at the end, so Upload leaves the host's texture
    // bound.
    gl.GetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    const bool fresh = !fTexture || fWidth != image.Width || fHeight != image.Height;
    if (!fTexture) gl.GenTextures(1, &fTexture);
    gl.BindTexture(GL_TEXTURE_2D, fTexture);
    // Scratch rows are whole 4-byte pixels, so an alignment of 4 holds for every width.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (fresh) {
        fWidth = image.Width;
        fHeight = image.Height;
        // Draw sets the viewport to the image's size, one texel to a viewport pixel, so nearest
        // filtering copies the pixels exactly.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Storage is allocated without data, and the Copy after it fills the whole of it.
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, fWidth, fHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        Copy(image, {0, 0, image.Width, image.Height});
    } else {
        for (const THostRect& r : rects) Copy(image, r);
    }
    gl.BindTexture(GL_TEXTURE_2D, GLuint(bound));
}

void THostGlTexture::Copy(const THostImage& image, const THostRect& rect) {
    const THostRect r = Clipped(image, rect);
    if (r.W == 0) return;
    // Every copy goes through the scratch buffer for the channel swap. Premultiplied alpha is
    // kept, matching the blend function that Draw sets.
    fScratch.resize(size_t(r.W) * size_t(r.H));
    for (int y = 0; y < r.H; ++y) {
        const uint32_t* from = Row(image, r.X, r.Y + y);
        std::transform(from, from + r.W, fScratch.begin() + ptrdiff_t(y) * r.W, SwapRedBlue);
    }
    fGl->TexSubImage2D(GL_TEXTURE_2D, 0, r.X, r.Y, r.W, r.H, GL_RGBA, GL_UNSIGNED_BYTE, fScratch.data());
}

void THostGlTexture::Draw() {
    if (!Ready() || !fTexture || fCovered.W == 0) return;
    // The covered part as a strip of two triangles, the image's first row at
    // the top of the viewport: x, y in clip space, then u, v.
    const auto fx = [this](int x) { return GLfloat(x) / GLfloat(fWidth); };
    const auto fy = [this](int y) { return GLfloat(y) / GLfloat(fHeight); };
    // Texture coordinates are the covered part's fraction of the image: Y 0 and 30 high on a
    // 600-high image gives v0 0 and v1 0.05.
    const GLfloat u0 = fx(fCovered.X), u1 = fx(fCovered.X + fCovered.W);
    const GLfloat v0 = fy(fCovered.Y), v1 = fy(fCovered.Y + fCovered.H);
    // Clip x is u * 2 - 1, and clip y is 1 - v * 2 so that row 0 lands at the top. With the
    // numbers above, y runs from 1 down to 0.9. The vertices go top-left, top-right, bottom-left,
    // bottom-right for the strip.
    const GLfloat quad[] = {u0 * 2 - 1, 1 - v0 * 2, u0, v0, u1 * 2 - 1, 1 - v0 * 2, u1, v0,
                            u0 * 2 - 1, 1 - v1 * 2, u0, v1, u1 * 2 - 1, 1 - v1 * 2, u1, v1};
    TGl& gl = *fGl;
    GLint program = 0, texture = 0, active = 0, buffer = 0, viewport[4] = {};
    GLint blend[4] = {};
    gl.GetIntegerv(GL_CURRENT_PROGRAM, &program);
    gl.GetIntegerv(GL_ACTIVE_TEXTURE, &active);
    gl.GetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    gl.GetIntegerv(GL_VIEWPORT, viewport);
    gl.GetIntegerv(GL_BLEND_SRC_RGB, &blend[0]);
    gl.GetIntegerv(GL_BLEND_DST_RGB, &blend[1]);
    gl.GetIntegerv(GL_BLEND_SRC_ALPHA, &blend[2]);
    gl.GetIntegerv(GL_BLEND_DST_ALPHA, &blend[3]);
    const bool blending = gl.IsEnabled(GL_BLEND), depth = gl.IsEnabled(GL_DEPTH_TEST),
               culling = gl.IsEnabled(GL_CULL_FACE), scissor = gl.IsEnabled(GL_SCISSOR_TEST);
    // Unit 0 becomes active before its binding is read, so the saved binding belongs to the unit
    // that gets rebound.
    gl.ActiveTexture(GL_TEXTURE0);
    gl.GetIntegerv(GL_TEXTURE_BINDING_2D, &texture);

    gl.Viewport(0, 0, fWidth, fHeight);
    gl.Enable(GL_BLEND);
    gl.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_SCISSOR_TEST);
    gl.UseProgram(fProgram);
    gl.BindTexture(GL_TEXTURE_2D, fTexture);
    gl.Uniform1i(fSampler, 0);
    // With no array buffer bound, the attribute pointers below refer to the quad array held in
    // client memory.
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    gl.VertexAttribPointer(GLuint(fPosition), 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), quad);
    gl.VertexAttribPointer(GLuint(fTexCoord), 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), quad + 2);
    gl.EnableVertexAttribArray(GLuint(fPosition));
    gl.EnableVertexAttribArray(GLuint(fTexCoord));
    gl.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    gl.DisableVertexAttribArray(GLuint(fPosition));
    gl.DisableVertexAttribArray(GLuint(fTexCoord));

    // The saved state goes back in place. Each enable flag is set again only where the drawing
    // changed it.
    gl.BindBuffer(GL_ARRAY_BUFFER, GLuint(buffer));
    gl.BindTexture(GL_TEXTURE_2D, GLuint(texture));
    gl.ActiveTexture(GLenum(active));
    gl.UseProgram(GLuint(program));
    gl.BlendFuncSeparate(GLenum(blend[0]), GLenum(blend[1]), GLenum(blend[2]), GLenum(blend[3]));
    if (!blending) gl.Disable(GL_BLEND);
    if (depth) gl.Enable(GL_DEPTH_TEST);
    if (culling) gl.Enable(GL_CULL_FACE);
    if (scissor) gl.Enable(GL_SCISSOR_TEST);
    gl.Viewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace vostrel
