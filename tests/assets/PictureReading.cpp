/*
 * Answers the English question of a bank problem from an illustration model. readQuestion
 * recognises each question by fixed opening and closing words, taking the colour name from between
 * them, or by the whole sentence, and passes it to a reader for one kind of picture. Each reading
 * holds the value, the forms in which the picture is drawn and, on failure, a non-empty reason.
 * Questions about circles, spheres and batteries are matched only when the model has that kind, so
 * the same words on another kind of picture end at the final failure.
 */
#include "PictureReading.h"

#include <optional>
#include <string>

namespace tallimo::test {
namespace {

using namespace illustrations;

// The words between a known beginning and end of the question, if it has them.
std::optional<std::string_view> between(std::string_view text, std::string_view before,
                                        std::string_view after)
{
    // The length check comes before slicing, so text that merely overlaps its opening and closing
    // words yields nothing. "What fraction of the pie is red?" yields "red".
    if (text.size() < before.size() + after.size() || !text.starts_with(before) ||
        !text.ends_with(after))
        return std::nullopt;
    return text.substr(before.size(), text.size() - before.size() - after.size());
}

// Value and forms are left default-constructed. Only the reason is set.
PictureReading failed(const QString& why)
{
    return {{}, {}, why};
}

// The value and its single drawn form are the same fraction, so the answer is expected in the
// picture's own denominator.
PictureReading exactly(Fraction drawn)
{
    return {drawn, {drawn}, {}};
}

template <typename Picture> const Picture* as(const IllustrationModel& model)
{
    return std::get_if<Picture>(&model);
}

QString named(std::string_view words)
{
    return QString::fromUtf8(words.data(), static_cast<int>(words.size()));
}

PictureReading colourOfPie(std::string_view colourWords, const IllustrationModel& model)
{
    const auto colour = colourNamed(colourWords);
    const auto* picture = as<PiePicture>(model);
    if (!colour || !picture)
        return failed("not a pie, or no such colour: " + named(colourWords));
    const Pie* pie = picture->pieWith(*colour);
    if (!pie)
        return failed("no single pie is " + named(colourWords));
    // The pieces of that colour over all the pieces of its pie: 3 orange pieces out of 8 give 3/8.
    return exactly({pie->count(*colour), static_cast<int>(pie->pieces.size())});
}

PictureReading pieceOfPie(std::string_view colourWords, const IllustrationModel& model)
{
    const auto colour = colourNamed(colourWords);
    const auto* picture = as<PiePicture>(model);
    if (!colour || !picture)
        return failed("not a pie, or no such colour: " + named(colourWords));
    // The colour is the one the key names: light blue pieces are not blue ones.
    const Pie* pie = picture->pieWith(*colour);
    if (!pie)
        return failed("no single pie has " + named(colourWords) + " pieces");
    // The pieces of a pie are equal, so each is one of them.
    return exactly({1, static_cast<int>(pie->pieces.size())});
}

PictureReading colourOfIllustration(std::string_view colourWords, const IllustrationModel& model)
{
    const auto colour = colourNamed(colourWords);
    const auto* picture = as<TiledPicture>(model);
    if (!colour || !picture)
        return failed("not a tiled illustration, or no such colour: " + named(colourWords));
    if (picture->count(*colour) == 0)
        return failed("nothing in the illustration is " + named(colourWords));
    // The tiles of that colour over all the tiles, unreduced: 4 of 12 give 4/12.
    return exactly({picture->count(*colour), static_cast<int>(picture->tiles.size())});
}

PictureReading operationResult(const IllustrationModel& model)
{
    const auto* picture = as<OperationPicture>(model);
    if (!picture)
        return failed("not an addition or subtraction");
    // The result of an operation may be drawn in several forms, and resultForms supplies all of
    // them.
    return {picture->result(), picture->resultForms(), {}};
}

PictureReading shownFraction(const IllustrationModel& model)
{
    const auto* picture = as<FractionPicture>(model);
    if (!picture)
        return failed("no fraction shown");
    return exactly(picture->shown);
}

Fraction rest(Fraction part)
{
    // The complement keeps the same denominator, so 1/4 removed leaves 3/4, and 2/8 leaves 6/8
    // rather than 3/4.
    return {part.denominator - part.numerator, part.denominator};
}

} // namespace

PictureReading readQuestion(std::string_view question, const IllustrationModel& model)
{
    if (const auto colour = between(question, "What fraction of the pie is ", "?"))
        return colourOfPie(*colour, model);
    if (const auto colour = between(question, "What fraction of the pie chart is ", "?"))
        return colourOfPie(*colour, model);
    if (const auto colour =
            between(question, "What fraction of the pie does each ", " piece constitute?"))
        return pieceOfPie(*colour, model);
    if (const auto colour = between(question, "What part of the illustration is ", "?"))
        return colourOfIllustration(*colour, model);
    if (question == "Select the best answer.")
        return operationResult(model);
    if (question == "Reduce the fraction to the lowest possible equivalent.")
        return shownFraction(model);

    if (question == "What is the size of the blue box as related to the yellow box?") {
        if (const auto* boxes = as<BoxesPicture>(model))
            return exactly(boxes->blueOfYellow);
        return failed("no boxes");
    }
    if (const auto* circle = as<CutCirclePicture>(model)) {
        if (question == "How much of the circle has been removed?")
            return exactly(circle->removed);
        if (question == "How much of the circle remains?")
            return exactly(rest(circle->removed));
    }
    if (const auto* sphere = as<CutSpherePicture>(model)) {
        if (question == "What portion of the sphere is missing?")
            return exactly(sphere->missing);
        if (question == "What portion of the sphere remains?")
            return exactly(rest(sphere->missing));
    }
    if (const auto* battery = as<BatteryPicture>(model)) {
        // Charge is charged cells over all cells, and the power used is the rest: 3 of 5 cells
        // charged gives 3/5 remaining and 2/5 used.
        if (question == "Estimate the charge remaining in the battery.")
            return exactly({battery->charged, battery->cells});
        if (question == "Estimate the amount of battery power already used.")
            return exactly({battery->cells - battery->charged, battery->cells});
    }
    // Reached by any question that no branch above recognises for this kind of picture. The
    // question is quoted in the reason.
    return failed("this picture does not answer \"" + named(question) + "\"");
}

} // namespace tallimo::test
