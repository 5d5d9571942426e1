#pragma once

#include <QtGlobal>
#include <string_view>

// The questions that ask for one colour's share of a pie, which more than one bank poses.
namespace tallimo::PieQuestions {

inline constexpr std::string_view kBrown =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is brown?");
inline constexpr std::string_view kGreen =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is green?");
inline constexpr std::string_view kYellow =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is yellow?");
inline constexpr std::string_view kRed =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is red?");
inline constexpr std::string_view kLightBlue =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is light blue?");
inline constexpr std::string_view kWhite =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is white?");
inline constexpr std::string_view kBlue =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is blue?");
inline constexpr std::string_view kOrange =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is orange?");

} // namespace tallimo::PieQuestions
