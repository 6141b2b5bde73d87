#pragma once
#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel {

class TComponent;

/// Named blobs (layout texts, pictures, themes) the program carries inside.
class TResourceStore {
public:
    virtual ~TResourceStore() = default;
    virtual std::optional<std::string_view> Find(std::string_view name) const = 0;
    /// Whether what Find returns lasts as long as the program.
    virtual bool Lasting() const { return false; }
};

/// A store filled at run time: tests use it for small fixture layouts.
class TMapResourceStore : public TResourceStore {
public:
    void Add(std::string name, std::string data) { fItems[std::move(name)] = std::move(data); }
    std::optional<std::string_view> Find(std::string_view name) const override {
        auto it = fItems.find(std::string(name));
        if (it == fItems.end()) return std::nullopt;
        return std::string_view(it->second);
    }

private:
    std::map<std::string, std::string> fItems;
};

/// A store over a table of static bytes, as generated at build time.
struct TStaticResource {
    const char* name;
    const unsigned char* data;
    unsigned long size;
};

/// Looked up by name through a sorted index: a window's layout asks for
/// every picture and its larger drawings, several hundred lookups at start.
class TStaticResourceStore : public TResourceStore {
public:
    TStaticResourceStore(const TStaticResource* table, unsigned long count) {
        fIndex.reserve(count);
        for (unsigned long i = 0; i < count; ++i)
            fIndex.push_back({table[i].name, {reinterpret_cast<const char*>(table[i].data), table[i].size}});
        std::sort(fIndex.begin(), fIndex.end(), [](const TEntry& a, const TEntry& b) { return a.name < b.name; });
    }
    std::optional<std::string_view> Find(std::string_view name) const override {
        auto it = std::lower_bound(fIndex.begin(), fIndex.end(), name,
                                   [](const TEntry& e, std::string_view n) { return e.name < n; });
        if (it == fIndex.end() || it->name != name) return std::nullopt;
        return it->data;
    }
    bool Lasting() const override { return true; }

private:
    struct TEntry {
        std::string_view name, data;
    };
    std::vector<TEntry> fIndex;
};

/// Several stores asked in turn: the first that has a name answers. A
/// program's own resources come before those of the components it uses, so
/// it can replace any of theirs. The stores are not owned.
class TResourceChain : public TResourceStore {
public:
    TResourceChain() = default;
    TResourceChain(std::initializer_list<const TResourceStore*> stores) : fStores(stores) {}
    void Append(const TResourceStore& store) { fStores.push_back(&store); }
    void SetFirst(const TResourceStore& store) {
        if (fStores.empty()) fStores.push_back(&store);
        else fStores.front() = &store;
    }
    std::optional<std::string_view> Find(std::string_view name) const override {
        for (const TResourceStore* store : fStores)
            if (auto found = store->Find(name)) return found;
        return std::nullopt;
    }
    /// Lasting only if whichever store answers lasts.
    bool Lasting() const override {
        return std::all_of(fStores.begin(), fStores.end(), [](const TResourceStore* s) { return s->Lasting(); });
    }

private:
    std::vector<const TResourceStore*> fStores;
};

/// Implemented by whatever provides resources to the components it owns.
class IResourceHost {
public:
    virtual ~IResourceHost() = default;
    virtual const TResourceStore& Resources() const = 0;
};

/// The store of the nearest owner that has one, or an empty store.
const TResourceStore& ResourcesFor(const TComponent* component);

}  // namespace vostrel
