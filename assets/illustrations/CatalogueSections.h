#pragma once

#include "illustrations/IllustrationModel.h"

#include <vector>

// The catalogue is kept in one unit per kind of picture.
namespace tallimo::illustrations {

std::vector<Illustration> pieIllustrations();         // Simple Recognition and Reduce Fractions
std::vector<Illustration> fractionIllustrations();    // Reduce Fractions
std::vector<Illustration> estimateIllustrations();    // Estimate Fractional Values
std::vector<Illustration> additionIllustrations();    // Addition Practice
std::vector<Illustration> subtractionIllustrations(); // Subtraction Practice

} // namespace tallimo::illustrations
