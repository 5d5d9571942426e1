// The readings are proven on the models; these look at the drawn pictures to see that each part
// of a model is drawn where, and in the colour, the model says.

#include "illustrations/Drawing.h"
#include "illustrations/IllustrationCatalogue.h"
#include "illustrations/IllustrationRenderer.h"
#include "illustrations/Painters.h"

#include <QTranslator>
#include <QtTest>
#include <cmath>
#include <map>

using namespace tallimo::illustrations;
using namespace tallimo::illustrations::painters;

namespace {

// Renders each catalogued illustration and checks the pixels against its model, sampling at
// positions taken from the same layout helpers the renderer uses (pieCircles, operandCircles,
// fractionBar, tileShapes, batteryCells, cutShapeCircle). fillAround finds the fill colour that
// most pixels in a small square around a point have, darkestLightnessAt finds dark dividing lines,
// and near allows small colour differences. The data-driven tests add one row per catalogue entry
// of a model type through addRowsFor and fetch that model again by id with modelOf. The key-name
// test installs a translator only around one render and removes it before the translator goes out
// of scope.
const QColor kWhite(Qt::white);

// The colour most pixels around a point of the 343 × 272 plane have: the fill, not its pattern.
QColor fillAround(const QImage& image, QPointF point, int reach = 5)
{
    // Logical coordinates are scaled to device pixels, so at a ratio of 2 the point (100, 50)
    // samples around pixel (200, 100). The window is (2 × reach + 1) squared pixels, 121 for the
    // default reach of 5, and masking with RGB_MASK drops alpha so that pixels differing only in
    // transparency are counted together.
    const QPoint centre = (point * image.devicePixelRatio()).toPoint();
    std::map<QRgb, int> counts;
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y) {
        for (int x = centre.x() - reach; x <= centre.x() + reach; ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    }
    // The map is ordered by RGB value, and max_element keeps the first of equal counts, so a tie
    // goes to the lower RGB value.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
    return QColor::fromRgb(most->first);
}

// The darkest pixel right at a point: a dividing line passes there when it is dark.
int darkestLightnessAt(const QImage& image, QPointF point)
{
    const QPoint centre = (point * image.devicePixelRatio()).toPoint();
    // Starts at the greatest possible lightness and keeps the minimum over the 3 × 3 pixels around
    // the point.
    int darkest = 255;
    for (int y = centre.y() - 1; y <= centre.y() + 1; ++y) {
        for (int x = centre.x() - 1; x <= centre.x() + 1; ++x)
            darkest = std::min(darkest, QColor::fromRgb(image.pixel(x, y)).lightness());
    }
    return darkest;
}

// Compares the summed channel differences and ignores alpha: white against (240, 250, 255) differs
// by 15 + 5 + 0 = 20, which is under 30, so it counts as near.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           30;
}

// Angles run clockwise from twelve o'clock. Subtracting 90 turns them into angles from three
// o'clock, and because image y grows downward, a growing angle turns clockwise: 90 gives angle 0,
// a point to the right of the centre. share is the fraction of the radius, so 0.62 lies a little
// beyond halfway out.
QPointF onCircle(const Circle& circle, qreal clockwiseFromTwelve, qreal share)
{
    const qreal angle = qDegreesToRadians(clockwiseFromTwelve - 90.0);
    return circle.centre + QPointF(std::cos(angle), std::sin(angle)) * circle.radius * share;
}

// The middle of a piece and the line before it, for `pieces` equal pieces of a circle.
QPointF pieceMiddle(const Circle& circle, int piece, int pieces)
{
    // Half a piece past the piece's start: with 4 pieces, piece 1's middle is at 360 × 1.5 / 4 =
    // 135 degrees.
    return onCircle(circle, 360.0 * (piece + 0.5) / pieces, 0.62);
}

QPointF pieceStart(const Circle& circle, int piece, int pieces)
{
    // The boundary a piece starts on: with 4 pieces, piece 1 starts at 90 degrees, where the line
    // separating it from piece 0 should be drawn.
    return onCircle(circle, 360.0 * piece / pieces, 0.62);
}

QString colourText(const QColor& colour)
{
    return colour.name();
}

// Adds the single "id" column and one row named like "pie #12" for each catalogue illustration
// whose model holds Picture, so each test runs once per picture of its kind.
template <typename Picture> void addRowsFor(const char* kind)
{
    QTest::addColumn<int>("id");
    for (const Illustration& illustration : illustrationCatalogue()) {
        if (std::holds_alternative<Picture>(illustration.model))
            QTest::addRow("%s #%d", kind, int(illustration.id)) << int(illustration.id);
    }
}

// Names the colours as a catalogue would: `name` for orange, the English names for the rest.
class OrangeNamed : public QTranslator {
public:
    // Stands in for a loaded catalogue, so the renderer's key can be drawn with a name other than
    // the English one.
    explicit OrangeNamed(QString name) : m_name(std::move(name)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Only the source "orange" in the "Colour" context is replaced. For everything else it
        // returns a null QString, which Qt takes as no translation, so the source text is used.
        return QLatin1String(context) == QLatin1String("Colour") &&
                       QLatin1String(source) == QLatin1String("orange")
                   ? m_name
                   : QString();
    }

private:
    QString m_name;
};

// Whether any pixel in the columns from `left` to the right edge is as dark as text.
bool inkFrom(const QImage& image, int left)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = left; x < image.width(); ++x)
            if (QColor::fromRgb(image.pixel(x, y)).lightness() < 120)
                return true;
    return false;
}

// The ids come from rows that addRowsFor made for the same Picture type, so std::get gets the kind
// it asks for.
template <typename Picture> const Picture& modelOf(int id)
{
    return std::get<Picture>(findIllustration(id)->model);
}

} // namespace

class IllustrationDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void everyPieceOfAPieIsDrawnInItsColour_data() { addRowsFor<PiePicture>("pie"); }

    // For each pie, the middle of each piece must have that piece's fill colour, and its start
    // boundary must be dark.
    void everyPieceOfAPieIsDrawnInItsColour()
    {
        QFETCH(int, id);
        const auto& picture = modelOf<PiePicture>(id);
        const QImage image = renderIllustration(picture);
        // One circle per pie, in the same order as picture.pies. The size comparison guards the
        // indexing of circles[p] below.
        const std::vector<Circle> circles = pieCircles(picture);
        QCOMPARE(circles.size(), picture.pies.size());
        for (std::size_t p = 0; p < picture.pies.size(); ++p) {
            const Pie& pie = picture.pies[p];
            const int pieces = static_cast<int>(pie.pieces.size());
            for (int i = 0; i < pieces; ++i) {
                const QColor drawn = fillAround(image, pieceMiddle(circles[p], i, pieces));
                QVERIFY2(near(drawn, fillOf(pie.pieces[i])),
                         qPrintable(QStringLiteral("pie %1 piece %2 is %3")
                                        .arg(p)
                                        .arg(i)
                                        .arg(colourText(drawn))));
                // A line parts every piece from the one before, and none runs through it.
                if (pieces > 1)
                    QVERIFY2(darkestLightnessAt(image, pieceStart(circles[p], i, pieces)) < 100,
                             qPrintable(QStringLiteral("no line before piece %1").arg(i)));
                // A lightness above 60 at the piece's middle means that no dividing line runs
                // through it. This check runs even for a pie of one piece, which has no start line
                // to check.
                QVERIFY2(darkestLightnessAt(image, pieceMiddle(circles[p], i, pieces)) > 60,
                         qPrintable(QStringLiteral("a line through piece %1").arg(i)));
            }
        }
    }

    void eachOperandPieShadesItsFraction_data() { addRowsFor<OperationPicture>("operation"); }

    void eachOperandPieShadesItsFraction()
    {
        QFETCH(int, id);
        const auto& picture = modelOf<OperationPicture>(id);
        const QImage image = renderIllustration(picture);
        // The two operand circles do not depend on the picture: the first operand is drawn in
        // circles[0] and the second in circles[1].
        const auto circles = operandCircles();
        const Fraction operands[] = {picture.first, picture.second};
        for (int k = 0; k < 2; ++k) {
            // The operand is expressed in the slice count that operandSlices chooses, and the
            // numerator gives the shaded slices: 1/2 in 4 slices is 2/4, so slices 0 and 1 are
            // shaded and slices 2 and 3 are white, counting clockwise from twelve.
            const int slices = operandSlices(picture, operands[k]);
            const int shaded = operands[k].expressedIn(slices)->numerator;
            for (int i = 0; i < slices; ++i) {
                // A reach of 3, a 7 × 7 window, keeps the sample inside narrow slices.
                const bool white =
                    near(fillAround(image, pieceMiddle(circles[k], i, slices), 3), kWhite);
                QVERIFY2(
                    white == (i >= shaded),
                    qPrintable(
                        QStringLiteral("operand %1, piece %2 of %3").arg(k).arg(i).arg(slices)));
                // Lines between operand slices need only be darker than 160, a looser limit than
                // the 100 used for pies.
                QVERIFY2(darkestLightnessAt(image, pieceStart(circles[k], i, slices)) < 160,
                         qPrintable(
                             QStringLiteral("operand %1, no line before piece %2").arg(k).arg(i)));
            }
        }
    }

    void theBarOfAFractionShadesItsParts_data() { addRowsFor<FractionPicture>("fraction"); }

    void theBarOfAFractionShadesItsParts()
    {
        QFETCH(int, id);
        const auto& picture = modelOf<FractionPicture>(id);
        const QImage image = renderIllustration(picture);
        // The bar is split into denominator equal parts. The middle of part i is at left + width ×
        // (i + 0.5) / parts, so with 4 parts on a bar 200 wide starting at x = 40, part 1's middle
        // is at 115. The first numerator parts from the left must be shaded and the rest white.
        const QRectF bar = fractionBar();
        const int parts = picture.shown.denominator;
        for (int i = 0; i < parts; ++i) {
            const QPointF middle(bar.left() + bar.width() * (i + 0.5) / parts, bar.center().y());
            const bool white = near(fillAround(image, middle, 2), kWhite);
            QVERIFY2(white == (i >= picture.shown.numerator), qPrintable(QString::number(i)));
        }
    }

    void everyTileIsDrawnInItsColour_data() { addRowsFor<TiledPicture>("tiles"); }

    // Each tile's rough centre, the average of its outline's vertices, must show the tile's fill.
    // In the regular layouts every tile must also be the same size.
    void everyTileIsDrawnInItsColour()
    {
        QFETCH(int, id);
        const auto& picture = modelOf<TiledPicture>(id);
        const QImage image = renderIllustration(picture);
        const std::vector<QPainterPath> shapes = tileShapes(picture);
        QCOMPARE(shapes.size(), picture.tiles.size());
        // -1 means no reference size has been taken yet. The first tile of a checked layout sets
        // it.
        qreal area = -1;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const QPolygonF outline = shapes[i].toFillPolygon();
            QPointF middle;
            for (const QPointF corner : outline)
                middle += corner / outline.size();
            const QColor drawn = fillAround(image, middle);
            QVERIFY2(near(drawn, fillOf(picture.tiles[i])),
                     qPrintable(QStringLiteral("tile %1 is %2").arg(i).arg(colourText(drawn))));
            // The tiles are equal, so counting them measures each colour's part.
            const qreal tileArea =
                std::abs(outline.boundingRect().width() * outline.boundingRect().height());
            if (picture.layout == TileLayout::Grid || picture.layout == TileLayout::Stripes ||
                picture.layout == TileLayout::Bands) {
                if (area < 0)
                    area = tileArea;
                QVERIFY(std::abs(tileArea - area) < 0.5);
            }
        }
    }

    void aBatteryShowsItsChargedCells_data() { addRowsFor<BatteryPicture>("battery"); }

    void aBatteryShowsItsChargedCells()
    {
        QFETCH(int, id);
        const auto& picture = modelOf<BatteryPicture>(id);
        const QImage image = renderIllustration(picture);
        const std::vector<QRectF> cells = batteryCells(picture);
        QCOMPARE(int(cells.size()), picture.cells);
        // The first cell's fill is taken as the charged colour, and each cell whose fill is near
        // it counts as charged. That count must equal picture.charged, and the colour must be
        // clearly green.
        const QColor charged = fillAround(image, cells.front().center());
        int chargedCells = 0;
        for (const QRectF& cell : cells) {
            // Every cell must have the width of the first one, within 0.01.
            QVERIFY(std::abs(cell.width() - cells.front().width()) < 0.01);
            chargedCells += near(fillAround(image, cell.center()), charged);
        }
        QCOMPARE(chargedCells, picture.charged);
        QVERIFY(charged.green() > charged.red() + 50); // charged cells are green
    }

    // Samples one point per degree, at the middle of each degree and 60% of the radius, and counts
    // those drawn in the gap colour. With 1/4 removed, about 90 should be gaps, and the two-degree
    // tolerance allows for blending where the edges fall between samples.
    void theCutOfACircleIsItsRemovedPart()
    {
        for (const Illustration& illustration : illustrationCatalogue()) {
            const auto* picture = std::get_if<CutCirclePicture>(&illustration.model);
            if (!picture)
                continue;
            const QImage image = renderIllustration(*picture);
            int missing = 0;
            for (int degree = 0; degree < 360; ++degree)
                missing += near(fillAround(image, onCircle(cutShapeCircle(), degree + 0.5, 0.6), 1),
                                drawing::kGap);
            const qreal expected =
                360.0 * picture->removed.numerator / picture->removed.denominator;
            QVERIFY2(std::abs(missing - expected) <= 2, qPrintable(QString::number(missing)));
        }
    }

    void theGapInABallIsItsMissingPart()
    {
        for (const Illustration& illustration : illustrationCatalogue()) {
            const auto* picture = std::get_if<CutSpherePicture>(&illustration.model);
            if (!picture)
                continue;
            const QImage image = renderIllustration(*picture);
            // The gap runs clockwise from twelve to this angle: with 1/4 missing it ends at 90
            // degrees.
            const qreal cut = 360.0 * picture->missing.numerator / picture->missing.denominator;
            // Along the rim the gap spans the missing part; the cut faces lie further in.
            for (int degree = 0; degree < 360; ++degree) {
                // Distance from the sample to the nearer edge of the gap. Samples within 12
                // degrees of either edge, or of the end of the turn, are skipped, because the cut
                // faces are drawn there. With cut = 90, degree 50 is 40.5 from the nearer edge, so
                // it is sampled, and it must be a gap because 50.5 < 90.
                const qreal away = std::min(std::abs(degree + 0.5 - cut), std::abs(degree + 0.5));
                if (away < 12 || 360 - (degree + 0.5) < 12)
                    continue;
                // Sampled at 93% of the radius, near the rim, where only the gap and the ball's
                // surface are drawn.
                const bool gap =
                    near(fillAround(image, onCircle(cutShapeCircle(), degree + 0.5, 0.93), 1),
                         drawing::kGap);
                QVERIFY2(gap == (degree + 0.5 < cut),
                         qPrintable(QStringLiteral("#%1 at %2°").arg(illustration.id).arg(degree)));
            }
        }
    }

    // The key beside a single pie is narrow: a name that does not fit on one line even in the
    // smallest type is split at its soft hyphen, and stays inside the picture.
    void aLongKeyNameIsSplitAtItsSoftHyphen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("drawnAsInEnglish");
        // The soft hyphen is invisible unless the line breaks there. Only the name that fits on
        // one line is expected to render exactly as the English key does.
        QTest::newRow("Polish") << QStringLiteral("pomarań\u00ADczowy") << false;
        QTest::newRow("Ukrainian") << QStringLiteral("помаран\u00ADчевий") << false;
        QTest::newRow("fits on one line") << QStringLiteral("oran\u00ADge") << true;
    }

    void aLongKeyNameIsSplitAtItsSoftHyphen()
    {
        QFETCH(QString, name);
        QFETCH(bool, drawnAsInEnglish);
        // Keeps the last catalogue picture that has a single pie whose only colour is orange, so
        // the key names just one colour.
        const Illustration* allOrange = nullptr;
        for (const Illustration& illustration : illustrationCatalogue()) {
            const auto* picture = std::get_if<PiePicture>(&illustration.model);
            if (picture && picture->pies.size() == 1 &&
                picture->pies[0].colours() == std::vector<Colour>{Colour::Orange})
                allOrange = &illustration;
        }
        QVERIFY(allOrange);
        // Rendered at scale 1.0, so image columns are logical units and can be compared with the
        // column below.
        const QImage english = renderIllustration(allOrange->model, 1.0);
        OrangeNamed catalogue(name);
        // The translator must be removed before it is destroyed at the end of the test. Only the
        // render between these two lines sees the replaced name.
        QCoreApplication::installTranslator(&catalogue);
        const QImage named = renderIllustration(allOrange->model, 1.0);
        QCoreApplication::removeTranslator(&catalogue);

        // Some ink must appear at or to the right of column 243 + 22 + 7 = 272, and none in the
        // last three columns, so the key text is drawn and stays inside the picture.
        const int keyText = 243 + 22 + 7;
        QVERIFY(inkFrom(named, keyText));
        QVERIFY(!inkFrom(named, named.width() - 3));
        // The render must differ from the English one exactly when the name was split.
        QCOMPARE(named == english, drawnAsInEnglish);
    }

    void theBlueBoxIsItsPartOfTheYellowBox()
    {
        for (const Illustration& illustration : illustrationCatalogue()) {
            const auto* picture = std::get_if<BoxesPicture>(&illustration.model);
            if (!picture)
                continue;
            const QImage image = renderIllustration(*picture, 1.0);
            // Column by column along the boxes' middle: how wide each box is drawn.
            int yellow = 0, blue = 0;
            // Looks at rows 100 to 159, 60 pixels in each column. A column counts toward a box
            // when more than 40 of them pass that box's colour test.
            for (int x = 0; x < image.width(); ++x) {
                int yellowish = 0, bluish = 0;
                for (int y = 100; y < 160; ++y) {
                    const QColor pixel = QColor::fromRgb(image.pixel(x, y));
                    yellowish += pixel.red() > 150 && pixel.blue() < 110;
                    bluish += pixel.blue() > 150 && pixel.red() < 120;
                }
                yellow += yellowish > 40;
                blue += bluish > 40;
            }
            const Fraction expected = picture->blueOfYellow;
            // The ratio of blue columns to yellow columns must be within 0.03 of blueOfYellow: 60
            // blue against 180 yellow gives 0.333, which matches 1/3.
            QVERIFY2(std::abs(qreal(blue) / yellow -
                              qreal(expected.numerator) / expected.denominator) < 0.03,
                     qPrintable(QStringLiteral("%1 / %2").arg(blue).arg(yellow)));
        }
    }
};

// Rendering needs a GUI application object, which QTEST_MAIN creates, unlike the GUI-less main of
// the readings test.
QTEST_MAIN(IllustrationDrawingTest)
#include "IllustrationDrawingTest.moc"
