#include "address/GroupAddress.h"

#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace tallimo {

namespace {

// One decimal part of a dotted address; leading zeros are allowed and read as decimal.
std::optional<std::uint32_t> dottedPart(QStringView part)
{
    if (part.isEmpty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > 255)
            return std::nullopt;
    }
    return value;
}

std::optional<QHostAddress> dottedMulticastAddress(const QString& name)
{
    const QList<QStringView> parts = QStringView(name).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    std::uint32_t address = 0;
    for (const QStringView part : parts) {
        const std::optional<std::uint32_t> value = dottedPart(part);
        if (!value)
            return std::nullopt;
        address = (address << 8) | *value;
    }
    const std::uint32_t firstOctet = address >> 24;
    if (firstOctet < 224 || firstOctet > 239)
        return std::nullopt;
    return QHostAddress(address);
}

// h = h * 31 + code over the lower-cased name's characters (Unicode code points), in 32-bit
// two's complement. Unsigned arithmetic wraps without undefined behaviour; the conversion
// back to signed is modular since C++20.
std::int32_t nameHash(const QString& name)
{
    std::uint32_t h = 0;
    for (const char32_t code : name.toLower().toUcs4())
        h = h * 31u + static_cast<std::uint32_t>(code);
    return static_cast<std::int32_t>(h);
}

QHostAddress hashedAddress(const QString& name)
{
    const std::int32_t remainder = nameHash(name) % 16777216; // truncating: keeps the sign
    const auto bits = static_cast<std::uint32_t>(remainder);
    const std::uint32_t a = (bits & 0xff000000u) >> 24;
    const std::uint32_t b = (bits & 0xff00u) >> 8;
    const std::uint32_t c = (bits & 0xff0000u) >> 16;
    const std::uint32_t d = bits & 0xffu;
    const std::uint32_t e = (bits & 0xffff00u) >> 8;
    const std::uint32_t f = bits & 0xff00ffu;
    const std::uint32_t g = bits & 0xffffu;
    const std::uint32_t first = ((a + b) % 16) + 224;
    const std::uint32_t second = (c + b) % 256;
    const std::uint32_t third = (d + e) % 256;
    const std::uint32_t fourth = (f + g) % 256;
    return QHostAddress((first << 24) | (second << 16) | (third << 8) | fourth);
}

} // namespace

QHostAddress groupAddress(const QString& groupName)
{
    if (const std::optional<QHostAddress> dotted = dottedMulticastAddress(groupName))
        return *dotted;
    return hashedAddress(groupName);
}

} // namespace tallimo
