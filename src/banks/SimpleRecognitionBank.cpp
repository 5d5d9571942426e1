// Simple Recognition: reading a fraction of a pie off its picture.
#include "banks/BankTables.h"
#include "banks/Banks.h"

#include <QtGlobal>
#include <array>

namespace tallimo {
namespace {

constexpr std::string_view kBrown = QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is brown?");
constexpr std::string_view kEachBluePiece =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie does each blue piece constitute?");
constexpr std::string_view kGreen = QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is green?");
constexpr std::string_view kYellow =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is yellow?");
constexpr std::string_view kRed = QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is red?");
constexpr std::string_view kLightBlue =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is light blue?");
constexpr std::string_view kWhite = QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is white?");
constexpr std::string_view kBlue = QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is blue?");
constexpr std::string_view kOrange =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie is orange?");
constexpr std::string_view kEachBrownPiece =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie does each brown piece constitute?");
constexpr std::string_view kEachWhitePiece =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie does each white piece constitute?");
constexpr std::string_view kEachOrangePiece =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie does each orange piece constitute?");
constexpr std::string_view kEachRedPiece =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie does each red piece constitute?");
constexpr std::string_view kEachGreenPiece =
    QT_TRANSLATE_NOOP("Bank", "What fraction of the pie does each green piece constitute?");

constexpr std::array<ProblemRecord, 42> kProblems{{
    {1,
     kBrown,
     kPlain,
     147,
     {{
         {{"2/8", "1/8", "3/6", "2/6"}, 1},
         {{"2/7", "2/8", "3/5", "2/6"}, 2},
         {{"3/8", "1/8", "2/8", "2/6"}, 3},
     }}},
    {2,
     kEachBluePiece,
     kPlain,
     147,
     {{
         {{"2/8", "1/8", "3/6", "2/6"}, 2},
         {{"2/8", "3/8", "1/8", "2/6"}, 3},
         {{"2/8", "3/8", "3/6", "1/8"}, 4},
     }}},
    {3,
     kGreen,
     kPlain,
     147,
     {{
         {{"1/8", "1/6", "2/8", "1/2"}, 3},
         {{"1/8", "1/6", "2/4", "2/8"}, 4},
         {{"2/8", "1/6", "3/8", "1/5"}, 1},
     }}},
    {4,
     kGreen,
     kPlain,
     148,
     {{
         {{"2/7", "1/7", "2/8", "1/8"}, 4},
         {{"1/8", "1/7", "1/9", "2/7"}, 1},
         {{"1/7", "1/8", "1/9", "2/7"}, 2},
     }}},
    {5,
     kYellow,
     kPlain,
     148,
     {{
         {{"2/8", "2/7", "1/6", "3/4"}, 1},
         {{"2/6", "2/8", "2/9", "1/6"}, 2},
         {{"1/9", "2/7", "2/8", "2/9"}, 3},
     }}},
    {6,
     kRed,
     kPlain,
     148,
     {{
         {{"1/8", "2/8", "3/8", "2/7"}, 2},
         {{"3/8", "2/7", "2/8", "2/9"}, 3},
         {{"2/7", "1/8", "2/9", "2/8"}, 4},
     }}},
    {7,
     kLightBlue,
     kPlain,
     148,
     {{
         {{"1/7", "2/8", "1/8", "1/9"}, 3},
         {{"7/8", "2/8", "1/7", "1/8"}, 4},
         {{"1/8", "1/9", "3/9", "2/5"}, 1},
     }}},
    {8,
     kGreen,
     kPlain,
     148,
     {{
         {{"1/9", "2/6", "1/7", "1/8"}, 4},
         {{"1/8", "2/8", "1/7", "1/9"}, 1},
         {{"1/7", "1/8", "3/6", "7/8"}, 2},
     }}},
    {9,
     kBrown,
     kPlain,
     149,
     {{
         {{"3/10", "4/10", "3/9", "3/11"}, 1},
         {{"2/10", "3/10", "3/9", "3/11"}, 2},
         {{"2/10", "3/9", "3/10", "3/11"}, 3},
     }}},
    {10,
     kLightBlue,
     kPlain,
     149,
     {{
         {{"1/10", "2/10", "3/10", "2/9"}, 2},
         {{"1/9", "2/9", "2/10", "3/10"}, 3},
         {{"2/11", "3/9", "2/9", "2/10"}, 4},
     }}},
    {11,
     kYellow,
     kPlain,
     149,
     {{
         {{"3/4", "2/9", "2/10", "3/10"}, 3},
         {{"2/11", "2/9", "1/10", "2/10"}, 4},
         {{"2/10", "3/10", "2/9", "6/8"}, 1},
     }}},
    {12,
     kGreen,
     kPlain,
     149,
     {{
         {{"1/9", "1/11", "2/10", "1/10"}, 4},
         {{"1/10", "1/11", "2/10", "1/9"}, 1},
         {{"1/9", "1/10", "2/10", "1/11"}, 2},
     }}},
    {13,
     kRed,
     kPlain,
     149,
     {{
         {{"2/10", "2/9", "2/11", "3/8"}, 1},
         {{"2/9", "2/10", "2/11", "3/7"}, 2},
         {{"2/8", "2/9", "2/10", "2/11"}, 3},
     }}},
    {14,
     kBrown,
     kPlain,
     150,
     {{
         {{"3/10", "4/10", "5/10", "6/8"}, 2},
         {{"7/8", "3/10", "4/10", "5/10"}, 3},
         {{"7/8", "3/6", "3/10", "4/10"}, 4},
     }}},
    {15,
     kLightBlue,
     kPlain,
     150,
     {{
         {{"4/10", "2/10", "1/10", "2/9"}, 3},
         {{"2/11", "1/9", "6/8", "1/10"}, 4},
         {{"1/10", "1/11", "2/3", "6/8"}, 1},
     }}},
    {16,
     kBrown,
     kPlain,
     151,
     {{
         {{"5/9", "7/8", "6/8", "5/10"}, 4},
         {{"5/10", "3/10", "7/8", "5/11"}, 1},
         {{"5/9", "5/10", "5/11", "6/7"}, 2},
     }}},
    {17,
     kBrown,
     kPlain,
     152,
     {{
         {{"4/12", "5/12", "3/11", "4/11"}, 1},
         {{"3/12", "4/12", "5/12", "6/8"}, 2},
         {{"7/8", "5/11", "4/12", "4/13"}, 3},
     }}},
    {18,
     kWhite,
     kPlain,
     152,
     {{
         {{"3/11", "3/12", "3/13", "2/12"}, 2},
         {{"2/12", "3/11", "3/12", "3/13"}, 3},
         {{"3/5", "6/7", "3/11", "3/12"}, 4},
     }}},
    {19,
     kYellow,
     kPlain,
     152,
     {{
         {{"7/8", "2/11", "2/12", "3/12"}, 3},
         {{"7/8", "1/10", "2/11", "2/12"}, 4},
         {{"2/12", "3/12", "4/12", "2/11"}, 1},
     }}},
    {20,
     kRed,
     kPlain,
     152,
     {{
         {{"7/8", "2/10", "3/11", "3/12"}, 4},
         {{"3/12", "2/12", "2/11", "3/13"}, 1},
         {{"2/12", "3/12", "3/11", "6/7"}, 2},
     }}},
    {21,
     kYellow,
     kPlain,
     153,
     {{
         {{"9/12", "10/12", "8/12", "9/11"}, 1},
         {{"7/8", "9/12", "10/12", "9/13"}, 2},
         {{"11/12", "8/12", "9/12", "3/6"}, 3},
     }}},
    {22,
     kYellow,
     kPlain,
     154,
     {{
         {{"11/11", "11/12", "11/13", "8/9"}, 2},
         {{"1/12", "7/8", "11/12", "12/12"}, 3},
         {{"1/12", "5/8", "10/12", "11/12"}, 4},
     }}},
    {23,
     kRed,
     kPlain,
     154,
     {{
         {{"5/6", "1/11", "1/12", "1/13"}, 3},
         {{"7/8", "2/12", "1/11", "1/12"}, 4},
         {{"1/12", "1/13", "3/4", "1/11"}, 1},
     }}},
    {24,
     kBlue,
     kPlain,
     155,
     {{
         {{"1/5", "6/5", "3/5", "4/5"}, 4},
         {{"4/5", "5/6", "7/8", "1/5"}, 1},
         {{"3/5", "4/5", "6/8", "1/5"}, 2},
     }}},
    {25,
     kGreen,
     kPlain,
     155,
     {{
         {{"1/5", "2/5", "4/5", "7/8"}, 1},
         {{"4/5", "1/5", "1/6", "7/8"}, 2},
         {{"4/3", "6/8", "1/5", "4/5"}, 3},
     }}},
    {26,
     kGreen,
     kPlain,
     156,
     {{
         {{"1/5", "2/5", "3/5", "4/5"}, 2},
         {{"1/8", "1/5", "2/5", "3/4"}, 3},
         {{"6/7", "3/5", "1/5", "2/5"}, 4},
     }}},
    {27,
     kBlue,
     kPlain,
     156,
     {{
         {{"6/7", "2/5", "3/5", "4/5"}, 3},
         {{"3/9", "4/9", "2/5", "3/5"}, 4},
         {{"3/5", "4/5", "3/8", "9/10"}, 1},
     }}},
    {28,
     kOrange,
     kPlain,
     158,
     {{
         {{"3/4", "6/7", "1/4", "2/4"}, 4},
         {{"2/4", "3/4", "2/3", "5/8"}, 1},
         {{"1/4", "2/4", "3/4", "6/8"}, 2},
     }}},
    {29,
     kGreen,
     kPlain,
     158,
     {{
         {{"1/4", "2/4", "3/4", "5/6"}, 1},
         {{"8/9", "1/4", "2/4", "3/4"}, 2},
         {{"6/8", "7/8", "1/4", "2/4"}, 3},
     }}},
    {30,
     kOrange,
     kPlain,
     159,
     {{
         {{"2/4", "3/4", "5/8", "2/6"}, 2},
         {{"2/6", "2/4", "3/4", "5/8"}, 3},
         {{"1/7", "5/8", "2/4", "3/4"}, 4},
     }}},
    {31,
     kGreen,
     kPlain,
     168,
     {{
         {{"2/3", "3/6", "3/8", "2/6"}, 3},
         {{"2/6", "2/4", "3/6", "3/8"}, 4},
         {{"3/8", "5/8", "3/6", "3/7"}, 1},
     }}},
    {32,
     kEachBrownPiece,
     kPlain,
     150,
     {{
         {{"4/10", "1/9", "3/8", "1/10"}, 4},
         {{"1/10", "4/10", "3/8", "1/4"}, 1},
         {{"4/10", "1/10", "3/8", "4/6"}, 2},
     }}},
    {33,
     kEachWhitePiece,
     kPlain,
     152,
     {{
         {{"1/12", "3/12", "1/6", "1/11"}, 1},
         {{"1/10", "1/12", "3/12", "3/10"}, 2},
         {{"4/10", "1/10", "1/12", "3/12"}, 3},
     }}},
    {34,
     kEachBluePiece,
     kPlain,
     155,
     {{
         {{"4/5", "1/5", "3/8", "1/10"}, 2},
         {{"1/10", "4/5", "1/5", "1/4"}, 3},
         {{"4/10", "1/10", "4/5", "1/5"}, 4},
     }}},
    {35,
     kEachBluePiece,
     kPlain,
     156,
     {{
         {{"4/10", "2/5", "1/5", "3/5"}, 3},
         {{"1/10", "2/5", "3/5", "1/5"}, 4},
         {{"1/5", "3/5", "2/5", "4/6"}, 1},
     }}},
    {36,
     kEachOrangePiece,
     kPlain,
     159,
     {{
         {{"4/10", "1/9", "3/4", "1/4"}, 4},
         {{"1/4", "4/10", "3/8", "3/4"}, 1},
         {{"4/10", "1/4", "3/4", "4/6"}, 2},
     }}},
    {37,
     kEachBrownPiece,
     kPlain,
     148,
     {{
         {{"1/8", "2/8", "3/8", "1/10"}, 1},
         {{"2/8", "1/8", "3/8", "1/4"}, 2},
         {{"4/10", "1/10", "1/8", "2/8"}, 3},
     }}},
    {38,
     kEachRedPiece,
     kPlain,
     161,
     {{
         {{"3/7", "1/7", "3/8", "1/6"}, 2},
         {{"3/8", "1/8", "1/7", "3/7"}, 3},
         {{"3/8", "3/7", "1/8", "1/7"}, 4},
     }}},
    {39,
     kEachGreenPiece,
     kPlain,
     161,
     {{
         {{"1/8", "2/8", "1/7", "2/7"}, 3},
         {{"2/8", "1/8", "2/7", "1/7"}, 4},
         {{"1/7", "2/7", "2/8", "1/8"}, 1},
     }}},
    {40,
     kGreen,
     kPlain,
     161,
     {{
         {{"1/8", "2/8", "1/7", "2/7"}, 4},
         {{"2/7", "1/8", "1/7", "1/4"}, 1},
         {{"1/7", "2/7", "1/8", "2/8"}, 2},
     }}},
    {41,
     kRed,
     kPlain,
     161,
     {{
         {{"3/7", "3/6", "3/8", "2/3"}, 1},
         {{"3/6", "3/7", "3/8", "1/4"}, 2},
         {{"4/10", "3/6", "3/7", "3/8"}, 3},
     }}},
    {42,
     kWhite,
     kPlain,
     150,
     {{
         {{"1/8", "1/7", "3/8", "1/10"}, 2},
         {{"2/8", "1/8", "1/7", "1/4"}, 3},
         {{"4/10", "1/10", "1/8", "1/7"}, 4},
     }}},
}};

} // namespace

const Bank& simpleRecognitionBank()
{
    static constexpr Bank bank{SimpleRecognition, "", kProblems};
    return bank;
}

} // namespace tallimo
