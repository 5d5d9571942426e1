// Two sounds that overlap are added sample by sample, clipped at the format's limits, and the mix
// lasts as long as the longer one.
#include "sound/SampleMix.h"

#include <QtTest>
#include <cstdint>
#include <vector>

using namespace tallimo;

namespace {
// Copies the values' bytes as they lie in memory, so the samples are in the host's byte order.
QByteArray samples(const std::vector<int16_t>& values)
{
    return QByteArray(reinterpret_cast<const char*>(values.data()),
                      qsizetype(values.size() * sizeof(int16_t)));
}
} // namespace

class SampleMixTest : public QObject {
    Q_OBJECT
private slots:
    void mix_data()
    {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QByteArray>("sound");
        QTest::addColumn<QByteArray>("mixed");
        // mixSamples changes base in place; an empty base simply takes on the sound.
        QTest::newRow("into silence") << QByteArray() << samples({5, -7}) << samples({5, -7});
        QTest::newRow("sums") << samples({100, -100, 3}) << samples({20, -20, -3})
                              << samples({120, -120, 0});
        // 30000 + 30000 = 60000 clips to 32767 while the second samples, 1 + 1, still add to 2; in
        // the next row, -60000 clips to -32768.
        QTest::newRow("clips high")
            << samples({30000, 1}) << samples({30000, 1}) << samples({32767, 2});
        QTest::newRow("clips low") << samples({-30000}) << samples({-30000}) << samples({-32768});
        // Whichever input is longer sets the length, and its samples past the other's end are kept
        // as they are.
        QTest::newRow("longer sound goes on alone")
            << samples({1}) << samples({1, 2, 3}) << samples({2, 2, 3});
        QTest::newRow("shorter sound leaves the rest")
            << samples({1, 2, 3}) << samples({1}) << samples({2, 2, 3});
    }
    void mix()
    {
        QFETCH(QByteArray, base);
        QFETCH(QByteArray, sound);
        QFETCH(QByteArray, mixed);
        mixSamples(base, sound);
        QCOMPARE(base, mixed);
    }
};

QTEST_GUILESS_MAIN(SampleMixTest)
#include "SampleMixTest.moc"
