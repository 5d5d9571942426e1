#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallimo::illustrations {

// A fraction exactly as written: 6/8 stays 6/8 until someone reduces it.
struct Fraction {
    int numerator = 0;
    int denominator = 1;

    Fraction reduced() const;
    bool isInLowestTerms() const { return reduced().numerator == numerator; }
    bool hasSameValueAs(Fraction other) const;
    // Written with the same value over another denominator, when that is possible.
    std::optional<Fraction> expressedIn(int newDenominator) const;

    // "6/8"; in lowest terms a whole is written as a bare number ("1").
    std::string text() const;
    std::string lowestTermsText() const;

    // Reads "3/4" or a bare whole number ("1"); anything else gives nothing.
    static std::optional<Fraction> parse(std::string_view text);

    friend bool operator==(Fraction, Fraction) = default;
};

int greatestCommonDivisor(int a, int b);
int leastCommonMultiple(int a, int b);

} // namespace tallimo::illustrations
