#pragma once
// Interned names: cheap to copy and compare. Case-sensitive, so registered names keep their exact spelling.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace veska {

class Name {
public:
    Name() = default;
    Name(std::string_view text);  // NOLINT: names are made from literals everywhere
    Name(const char* text) : Name(std::string_view(text)) {}
    Name(const std::string& text) : Name(std::string_view(text)) {}

    const std::string& str() const;
    bool IsNone() const { return id_ == 0; }
    uint32_t id() const { return id_; }

    friend bool operator==(Name a, Name b) { return a.id_ == b.id_; }
    friend bool operator<(Name a, Name b) { return a.str() < b.str(); }

private:
    uint32_t id_ = 0;  // 0 is the empty name ("None")
};

}  // namespace veska

template <>
struct std::hash<veska::Name> {
    size_t operator()(veska::Name n) const noexcept { return std::hash<uint32_t>()(n.id()); }
};
