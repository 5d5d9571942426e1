#include "protocol/WordReverse.h"

#include <array>
#include <string_view>

namespace tallimo {

namespace {

struct SubstitutionClass {
    char first;
    std::string_view substitutes; // substitutes[i] replaces the character first + i
};

// The collector's contract: changing a single value makes every collector in the field
// misread the records.
constexpr std::array<SubstitutionClass, 3> substitutionTable{{
    {'a', "qwertyuiopasdfghjklzxcvbnm"},
    {'A', "PLOKMIJNUHBYGVTFCXDRESZWAQ"},
    {'0', "5839071462"},
}};

QChar encodeChar(QChar c)
{
    const char16_t code = c.unicode();
    for (const SubstitutionClass& cls : substitutionTable) {
        if (code >= cls.first && code < cls.first + cls.substitutes.size())
            return QLatin1Char(cls.substitutes[code - cls.first]);
    }
    return c;
}

QChar decodeChar(QChar c)
{
    const char16_t code = c.unicode();
    for (const SubstitutionClass& cls : substitutionTable) {
        if (code >= cls.first && code < cls.first + cls.substitutes.size()) {
            const auto position = cls.substitutes.find(static_cast<char>(code));
            return QLatin1Char(static_cast<char>(cls.first + position));
        }
    }
    return c;
}

template <typename Map> QString mapEachChar(const QString& text, Map map)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        result.append(map(c));
    return result;
}

} // namespace

QString mEncodeWordReverse(const QString& text)
{
    return mapEachChar(text, encodeChar);
}

QString decodeWordReverse(const QString& text)
{
    return mapEachChar(text, decodeChar);
}

} // namespace tallimo
