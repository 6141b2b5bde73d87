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
    /// The blob of that name, or nullopt.
    virtual std::optional<std::string_view> Find(std::string_view name) const = 0;
    /// Whether what Find returns lasts as long as the program.
    virtual bool Lasting() const { return false; }
};

/// A store filled at run time: tests use it for small fixture layouts.
class TMapResourceStore : public TResourceStore {
public:
    /// Adds or replaces a blob.
    void Add(std::string name, std::string data) { fItems[std::move(name)] = std::move(data); }
    /// The blob, valid until it is replaced or the store goes.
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
    /// The resource's name, as Find asks for it.
    const char* name;
    /// Its bytes.
    const unsigned char* data;
    /// How many bytes.
    unsigned long size;
};

/// Looked up by name through a sorted index: a window's layout asks for
/// every picture and its larger drawings, several hundred lookups at start.
class TStaticResourceStore : public TResourceStore {
public:
    /// Indexes count entries of table, which must last as long as the program.
    TStaticResourceStore(const TStaticResource* table, unsigned long count) {
        fIndex.reserve(count);
        for (unsigned long i = 0; i < count; ++i)
            fIndex.push_back({table[i].name, {reinterpret_cast<const char*>(table[i].data), table[i].size}});
        std::sort(fIndex.begin(), fIndex.end(), [](const TEntry& a, const TEntry& b) { return a.name < b.name; });
    }
    /// The blob, which lasts as long as the program.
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
    /// The stores in the order they are asked.
    TResourceChain(std::initializer_list<const TResourceStore*> stores) : fStores(stores) {}
    /// Adds a store, asked after the others; it must outlive the chain.
    void Append(const TResourceStore& store) { fStores.push_back(&store); }
    /// Puts a store first in place of the first one (or as the only one).
    void SetFirst(const TResourceStore& store) {
        if (fStores.empty()) fStores.push_back(&store);
        else fStores.front() = &store;
    }
    /// The first store's answer that has the name.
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
    /// The store the owned components' layouts and pictures come from.
    virtual const TResourceStore& Resources() const = 0;
};

/// The store of the nearest owner that has one, or an empty store.
const TResourceStore& ResourcesFor(const TComponent* component);

}  // namespace vostrel
