// The scramble and its inverse: any text survives the round trip, keeps its length, and every
// character outside ASCII letters and digits passes through unchanged.
#include "protocol/WordReverse.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString scrambled = tallimo::mEncodeWordReverse(text);
    if (scrambled.size() != text.size() || tallimo::decodeWordReverse(scrambled) != text)
        std::abort();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool letterOrDigit =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!letterOrDigit && scrambled[i] != text[i])
            std::abort();
        if (letterOrDigit && !(scrambled[i].isLetterOrNumber() && scrambled[i].unicode() < 128))
            std::abort();
    }
    // Decoding is total too: any received text unscrambles and scrambles back.
    if (tallimo::mEncodeWordReverse(tallimo::decodeWordReverse(text)) != text)
        std::abort();
    return 0;
}
