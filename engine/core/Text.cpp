#include "engine/core/Text.h"

namespace veska {
namespace {
const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}
}  // namespace

Text Text::Localized(std::string textNamespace, std::string key, std::string source) {
    Text t;
    t.data_ = std::make_shared<const Data>(Data{Kind::Localized, std::move(textNamespace), std::move(key), std::move(source)});
    return t;
}

Text Text::FromString(std::string source) {
    Text t;
    t.data_ = std::make_shared<const Data>(Data{Kind::Plain, {}, {}, std::move(source)});
    return t;
}

Text Text::AsCultureInvariant(std::string source) {
    Text t;
    t.data_ = std::make_shared<const Data>(Data{Kind::CultureInvariant, {}, {}, std::move(source)});
    return t;
}

Text Text::AsNumber(int32_t value, bool useGrouping) {
    return AsCultureInvariant(useGrouping ? GroupDigits(value) : std::to_string(value));
}

const std::string& Text::ToString() const { return data_ ? data_->source : EmptyString(); }
Text::Kind Text::GetKind() const { return data_ ? data_->kind : Kind::Empty; }
const std::string& Text::Namespace() const { return data_ ? data_->ns : EmptyString(); }
const std::string& Text::Key() const { return data_ ? data_->key : EmptyString(); }

std::string GroupDigits(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++count;
    }
    if (value < 0) out.insert(out.begin(), '-');
    return out;
}

}  // namespace veska
