// The built store holds every picture the banks show, each exactly as its model draws it, and
// nothing else.

#include "BankIllustrations.h"
#include "TestBundle.h"
#include "banks/Banks.h"
#include "illustrations/IllustrationCatalogue.h"
#include "illustrations/IllustrationRenderer.h"
#include "platform/PictureStore.h"
#include "platform/SqliteDatabase.h"

#include <QtTest>
#include <set>

using namespace tallimo;
using namespace tallimo::illustrations;

namespace {

QString storePath()
{
    return test::builtBundleDir() + QStringLiteral("/Contents/Resources/ProgramResources");
}

} // namespace

class ProgramResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void everyIdTheBanksNameIsStoredAsAPicture()
    {
        for (const std::int32_t id : test::idsTheBanksName()) {
            const PictureLookup lookup = readPicture(storePath(), id);
            QVERIFY2(lookup.status == PictureLookup::Status::Found,
                     qPrintable(QString::number(id)));
            QImage picture;
            QVERIFY2(picture.loadFromData(lookup.png, "PNG"), qPrintable(QString::number(id)));
            QCOMPARE(picture.size(), kIllustrationSize * kStoredPixelRatio);
        }
    }

    void theStoreHoldsNoPictureTheBanksDoNotShow()
    {
        auto store = SqliteDatabase::openReadOnly(storePath());
        SqliteStatement select = store.prepare("SELECT id FROM pictures");
        QVERIFY(select.isValid());
        std::set<std::int32_t> stored;
        while (select.step() == SqliteStatement::Step::Row)
            stored.insert(static_cast<std::int32_t>(select.integerAt(0)));
        QCOMPARE(stored, test::idsTheBanksName());
    }

    // The readings are proven on the models; this ties the stored pictures to those models.
    void everyStoredPictureIsItsModelDrawn_data()
    {
        QTest::addColumn<int>("id");
        for (const Illustration& illustration : illustrationCatalogue())
            QTest::addRow("#%d", int(illustration.id)) << int(illustration.id);
    }

    void everyStoredPictureIsItsModelDrawn()
    {
        QFETCH(int, id);
        QImage stored;
        QVERIFY(stored.loadFromData(readPicture(storePath(), id).png, "PNG"));
        QImage drawn = renderIllustration(findIllustration(id)->model);
        drawn.setDevicePixelRatio(1.0);
        QCOMPARE(stored.convertToFormat(QImage::Format_RGB32), drawn);
    }
};

QTEST_MAIN(ProgramResourcesTest)
#include "ProgramResourcesTest.moc"
