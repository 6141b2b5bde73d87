#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

class TComponent;

// Named blobs (layout texts, pictures, themes) the program carries inside.
class TResourceStore {
public:
    virtual ~TResourceStore() = default;
    virtual std::optional<std::string_view> Find(std::string_view name) const = 0;
};

// A store filled at run time: tests use it for small fixture layouts.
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

// A store over a table of static bytes, as generated at build time.
struct TStaticResource {
    const char* name;
    const unsigned char* data;
    unsigned long size;
};

class TStaticResourceStore : public TResourceStore {
public:
    TStaticResourceStore(const TStaticResource* table, unsigned long count) : fTable(table), fCount(count) {}
    std::optional<std::string_view> Find(std::string_view name) const override {
        for (unsigned long i = 0; i < fCount; ++i)
            if (name == fTable[i].name)
                return std::string_view(reinterpret_cast<const char*>(fTable[i].data), fTable[i].size);
        return std::nullopt;
    }

private:
    const TStaticResource* fTable;
    unsigned long fCount;
};

// Implemented by whatever provides resources to the components it owns.
class IResourceHost {
public:
    virtual ~IResourceHost() = default;
    virtual const TResourceStore& Resources() const = 0;
};

// The store of the nearest owner that has one, or an empty store.
const TResourceStore& ResourcesFor(const TComponent* component);
