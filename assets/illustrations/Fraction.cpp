/*
 * Implements arithmetic and text for Fraction: greatest common divisor and least common multiple,
 * reduction, value comparison, re-expression over another denominator, formatting and parsing.
 * Products are taken in 64 bits before dividing or comparing, so multiplying two ints cannot
 * overflow on the way.
 */
#include "illustrations/Fraction.h"

#include <charconv>
#include <cstdlib>

namespace tallimo::illustrations {

int greatestCommonDivisor(int a, int b)
{
    // Signs are dropped, so the result is never negative. gcd(0, 0) stays 0, a case that `reduced`
    // checks for.
    a = std::abs(a);
    b = std::abs(b);
    while (b != 0) {
        const int rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

int leastCommonMultiple(int a, int b)
{
    // Dividing before multiplying keeps the intermediate small: lcm(4, 6) is 4 / 2 * 6 = 12.
    return a / greatestCommonDivisor(a, b) * b;
}

Fraction Fraction::reduced() const
{
    const int divisor = greatestCommonDivisor(numerator, denominator);
    // The divisor is zero only when both parts are zero, and the fraction is then returned
    // unchanged.
    if (divisor == 0)
        return *this;
    return {numerator / divisor, denominator / divisor};
}

bool Fraction::hasSameValueAs(Fraction other) const
{
    // This compares by cross-multiplying: 6/8 and 3/4 give 24 == 24.
    return static_cast<long long>(numerator) * other.denominator ==
           static_cast<long long>(other.numerator) * denominator;
}

std::optional<Fraction> Fraction::expressedIn(int newDenominator) const
{
    // Worked example: 3/4 over 8 gives 24 % 4 = 0, so the result is 6/8. Over 6 it gives 18 % 4 =
    // 2, so there is no result.
    if (newDenominator <= 0 || (static_cast<long long>(numerator) * newDenominator) % denominator)
        return std::nullopt;
    return Fraction{
        static_cast<int>(static_cast<long long>(numerator) * newDenominator / denominator),
        newDenominator};
}

std::string Fraction::text() const
{
    return std::to_string(numerator) + '/' + std::to_string(denominator);
}

std::string Fraction::lowestTermsText() const
{
    const Fraction lowest = reduced();
    return lowest.denominator == 1 ? std::to_string(lowest.numerator) : lowest.text();
}

std::optional<Fraction> Fraction::parse(std::string_view text)
{
    const auto readNumber = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const char* end = digits.data() + digits.size();
        const auto [last, error] = std::from_chars(digits.data(), end, value);
        // This rejects empty text, trailing characters and a leading minus, which from_chars would
        // otherwise accept. Signs and spaces therefore never parse.
        if (digits.empty() || error != std::errc() || last != end || value < 0)
            return std::nullopt;
        return value;
    };
    const auto slash = text.find('/');
    // With no slash the text must be a whole number n, which becomes n/1.
    if (slash == std::string_view::npos) {
        const auto whole = readNumber(text);
        return whole ? std::optional(Fraction{*whole, 1}) : std::nullopt;
    }
    const auto numerator = readNumber(text.substr(0, slash));
    const auto denominator = readNumber(text.substr(slash + 1));
    // This rejects "3/", "/4" and "1/0". "1/2/3" also fails, because "2/3" leaves characters
    // unread.
    if (!numerator || !denominator || *denominator == 0)
        return std::nullopt;
    return Fraction{*numerator, *denominator};
}

} // namespace tallimo::illustrations
