// Every file of the bundle missing, cut in half and emptied, in turn: a copy of the built bundle
// with that one file damaged, the program toured through it (BundleTour) in a network namespace of
// its own with no route out, and what it showed compared with a tour of the intact bundle.
//
// A picture that cannot be loaded leaves its canvas blank; a help page that cannot be read is
// empty; a sound that cannot be played is silent and nothing waits for it; a damaged picture store
// ends the program with its numbered message once the first problem needs a picture. Never a crash
// or a hang: every tour has a time limit.
#include "TestBundle.h"
#include "pictures/SqliteDatabase.h"
#include "platform/ResourceNames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <filesystem>
#include <memory>

using namespace tallimo;
namespace names = tallimo::ResourceNames;

namespace {

enum class Damage { None, Missing, Half, Empty, EveryPictureRemoved, EveryPictureHalved };

QString damageName(Damage damage)
{
    switch (damage) {
    case Damage::None:
        return QStringLiteral("intact");
    case Damage::Missing:
        return QStringLiteral("missing");
    case Damage::Half:
        return QStringLiteral("cut in half");
    case Damage::Empty:
        return QStringLiteral("empty");
    case Damage::EveryPictureRemoved:
        return QStringLiteral("every picture removed");
    case Damage::EveryPictureHalved:
        return QStringLiteral("every picture cut in half");
    }
    return {};
}

enum class Kind { Bundle, Sound, Picture, HelpPage, Store };

struct Case {
    QString name;
    QString file;
    Kind kind;
    Damage damage;
    QStringList stages; // what the tour visits
};

const QStringList kSounds = {names::kContinueSound, names::kBeginSound, names::kCorrectSound,
                             names::kWrongSound, names::kChimeSound};
const QStringList kPictures = {
    names::kTitlePicture,   names::kBorderPicture,    names::kPieChartPicture, names::kAlertPicture,
    names::kDividerPicture, names::kMakerNamePicture, names::kMakerLogoPicture};
const QStringList kHelpPages = {names::kOpeningHelpPage,      names::kGeneralHelpPage,
                                names::kRequirementsHelpPage, names::kNewsHelpPage,
                                names::kQuestionsHelpPage,    names::kSupportHelpPage,
                                names::kDistributionHelpPage, names::kOtherTitlesHelpPage};
const QString kStore = QString::fromLatin1(names::kPictureStore);

const QStringList kWholeTour = {"help", "about", "round"};

QList<Case> allCases()
{
    QList<Case> cases{
        {QStringLiteral("intact bundle"), {}, Kind::Bundle, Damage::None, kWholeTour}};
    const auto add = [&](const QStringList& files, Kind kind, QList<Damage> damages,
                         const QStringList& stages) {
        for (const QString& file : files)
            for (Damage damage : damages)
                cases.append(
                    {file + QLatin1Char(' ') + damageName(damage), file, kind, damage, stages});
    };
    const QList<Damage> fileDamages{Damage::Missing, Damage::Half, Damage::Empty};
    add(kSounds, Kind::Sound, fileDamages, {"round"});
    add(kPictures, Kind::Picture, fileDamages, {"about", "round"});
    add(kHelpPages, Kind::HelpPage, fileDamages, {"help"});
    add({kStore}, Kind::Store,
        fileDamages + QList<Damage>{Damage::EveryPictureRemoved, Damage::EveryPictureHalved},
        {"round"});
    return cases;
}

// What one tour printed, and how it ended.
struct TourResult {
    bool finished = false;
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QStringList lines;
    QString errors;
    qint64 milliseconds = 0;

    // The rest of the first line that starts with `key` and a blank.
    std::optional<QString> value(const QString& key) const
    {
        for (const QString& line : lines)
            if (line.startsWith(key + QLatin1Char(' ')))
                return line.mid(key.size() + 1);
        return std::nullopt;
    }
    QStringList linesOf(const QString& kind) const
    {
        QStringList found;
        for (const QString& line : lines)
            if (line.startsWith(kind + QLatin1Char(' ')) || line == kind)
                found << line;
        return found;
    }
    QString transcript() const { return lines.join('\n') + "\n--- stderr:\n" + errors; }
};

// The key of an observation line (everything but its value) and its value.
std::pair<QString, QString> splitObservation(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '));
    if (words.value(0) == QLatin1String("picture")) // picture <file> <place> <value>
        return {words.mid(0, 3).join(' '), words.value(3)};
    return {words.mid(0, 2).join(' '), words.mid(2).join(' ')}; // help|sound <file> <value>
}

bool linkOrCopy(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::create_hard_link(QFile::encodeName(from).toStdString(),
                                      QFile::encodeName(to).toStdString(), error);
    return !error || QFile::copy(from, to);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

bool damageStore(const QString& path, const char* sql)
{
    SqliteDatabase store = SqliteDatabase::openForWriting(path);
    return store.isOpen() && store.execute(sql);
}

// A copy of the built bundle under `root` holding the tour as its program, with one file damaged.
bool makeBundle(const QString& root, const Case& c)
{
    const QString built = test::builtBundleDir();
    const QString bundle = root + QStringLiteral("/Vumo Tallimo.app");
    const QString executables = bundle + QStringLiteral("/Contents/MacOS");
    const QString resources = bundle + QStringLiteral("/Contents/Resources");
    if (!QDir().mkpath(executables) || !QDir().mkpath(resources) ||
        !linkOrCopy(QStringLiteral(BUNDLE_TOUR), executables + QStringLiteral("/BundleTour")))
        return false;
    const QDir builtResources(built + QStringLiteral("/Contents/Resources"));
    // The pictures drawn for screens of scale 1 stay whole: the damaged file is the named one.
    const QString singleScale = QString::fromLatin1(names::kSingleScaleFolder);
    const QDir builtSingleScale(builtResources.filePath(singleScale));
    if (!QDir().mkpath(resources + QLatin1Char('/') + singleScale))
        return false;
    for (const QString& file : builtSingleScale.entryList(QDir::Files))
        if (!linkOrCopy(builtSingleScale.filePath(file),
                        resources + QLatin1Char('/') + singleScale + QLatin1Char('/') + file))
            return false;
    for (const QString& file : builtResources.entryList(QDir::Files)) {
        const QString from = builtResources.filePath(file);
        const QString to = resources + QLatin1Char('/') + file;
        if (file != c.file) {
            if (!linkOrCopy(from, to))
                return false;
            continue;
        }
        QFile original(from);
        if (!original.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = original.readAll();
        switch (c.damage) {
        case Damage::None:
        case Damage::Missing:
            break;
        case Damage::Half:
            if (!writeFile(to, bytes.left(bytes.size() / 2)))
                return false;
            break;
        case Damage::Empty:
            if (!writeFile(to, {}))
                return false;
            break;
        case Damage::EveryPictureRemoved:
            if (!writeFile(to, bytes) || !damageStore(to, "DELETE FROM pictures"))
                return false;
            break;
        case Damage::EveryPictureHalved:
            if (!writeFile(to, bytes) ||
                !damageStore(to, "UPDATE pictures SET png = substr(png, 1, length(png) / 2)"))
                return false;
            break;
        }
    }
    return true;
}

// The help text shown, decoded from the tour's line.
QString helpText(const QString& encoded)
{
    return QUrl::fromPercentEncoding(encoded.toLatin1());
}

} // namespace

class BundleDamageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tour_data();
    void tour();

private:
    void compareWithIntact(const Case& c, const TourResult& result);
    void checkWaits(const TourResult& result);

    std::unique_ptr<QTemporaryDir> m_root;
    QHash<QString, TourResult> m_results;
};

void BundleDamageTest::initTestCase()
{
    const QString keyFile =
        QDir::cleanPath(test::builtBundleDir() + QStringLiteral("/../MarkloKeyFile"));
    QVERIFY2(!QFile::exists(keyFile), qPrintable("a key file lies beside the bundle under test (" +
                                                 keyFile + "); move it away"));
    if (QProcess::execute(QStringLiteral("unshare"), {"--net", "true"}) != 0)
        QSKIP("making a network namespace needs root");

    // Beside the build, so the copies can be hard links to the built files.
    m_root = std::make_unique<QTemporaryDir>(QDir::currentPath() + "/bundle-damage-XXXXXX");
    QVERIFY(m_root->isValid());

    QList<Case> waiting = allCases();
    for (int i = 0; i < waiting.size(); ++i)
        QVERIFY2(makeBundle(m_root->filePath(QString::number(i)), waiting[i]),
                 qPrintable("cannot make the bundle for " + waiting[i].name));

    // Tours mostly wait for sounds, so several run at once.
    const int atOnce = qMax(4, QThread::idealThreadCount() * 2);
    struct Running {
        QString name;
        std::unique_ptr<QProcess> process;
        QElapsedTimer clock;
    };
    std::vector<Running> running;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    int next = 0;
    QElapsedTimer total;
    total.start();
    while (next < waiting.size() || !running.empty()) {
        while (next < waiting.size() && int(running.size()) < atOnce) {
            Running tour{waiting[next].name, std::make_unique<QProcess>(), {}};
            tour.process->setProcessEnvironment(environment);
            const QString program = m_root->filePath(QString::number(next) +
                                                     "/Vumo Tallimo.app/Contents/MacOS/BundleTour");
            // The time limit turns a hang into a failure; the namespace has only a loopback
            // interface that is down, so nothing can leave it.
            tour.process->start(QStringLiteral("timeout"),
                                QStringList{"-k", "5", "90", "unshare", "--net", "--", program} +
                                    waiting[next].stages);
            tour.clock.start();
            running.push_back(std::move(tour));
            ++next;
        }
        QTest::qWait(20);
        for (auto it = running.begin(); it != running.end();) {
            if (it->process->state() != QProcess::NotRunning) {
                ++it;
                continue;
            }
            TourResult result;
            result.finished = true;
            result.exitCode = it->process->exitCode();
            result.exitStatus = it->process->exitStatus();
            result.lines = QString::fromUtf8(it->process->readAllStandardOutput())
                               .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            result.errors = QString::fromUtf8(it->process->readAllStandardError());
            result.milliseconds = it->clock.elapsed();
            m_results.insert(it->name, result);
            it = running.erase(it);
        }
    }
    qInfo("%d tours in %lld ms", int(waiting.size()), total.elapsed());
}

void BundleDamageTest::tour_data()
{
    QTest::addColumn<int>("index");
    const QList<Case> cases = allCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(qPrintable(cases[i].name)) << i;
}

void BundleDamageTest::tour()
{
    QFETCH(int, index);
    const Case c = allCases().at(index);
    const TourResult result = m_results.value(c.name);
    const QString transcript = result.transcript();
    QVERIFY2(result.finished, "the tour never ran");
    QVERIFY2(result.exitStatus == QProcess::NormalExit, qPrintable("crashed:\n" + transcript));
    QVERIFY2(result.exitCode != 124 && result.exitCode != 137,
             qPrintable("hung, and was stopped after 90 s:\n" + transcript));
    // The time limit passes on how the tour ended: 128 and the signal that ended it.
    QVERIFY2(result.exitCode <= 128,
             qPrintable(QStringLiteral("crashed with signal %1:\n").arg(result.exitCode - 128) +
                        transcript));
    QVERIFY2(result.exitCode == 0,
             qPrintable(QStringLiteral("exit status %1:\n").arg(result.exitCode) + transcript));
    QVERIFY2(result.linesOf("tour failed").isEmpty(), qPrintable(transcript));
    // Undefined behaviour is reported, not fatal, in the sanitizer build.
    QVERIFY2(!result.errors.contains("runtime error:"), qPrintable(transcript));

    if (c.kind == Kind::Store) {
        // The first problem needs a picture: the numbered message, then the program ends with
        // status 0, and no problem was ever shown.
        const QString code = c.damage == Damage::Missing ? QStringLiteral("600")
                             : c.damage == Damage::Half || c.damage == Damage::Empty
                                 ? QStringLiteral("500")
                                 : QStringLiteral("700");
        QCOMPARE(result.linesOf("message"),
                 QStringList{"message ProgramResources file missing or damaged.  [" + code + "]"});
        QVERIFY2(result.lines.contains("ended"), qPrintable(transcript));
        QVERIFY2(result.linesOf("drill shown").isEmpty(), qPrintable(transcript));
        QVERIFY2(!result.lines.contains("done"), qPrintable(transcript));
        return;
    }

    QVERIFY2(result.lines.contains("done"), qPrintable(transcript));
    QVERIFY2(result.linesOf("message").isEmpty(), qPrintable(transcript));
    if (c.stages.contains("round")) {
        QCOMPARE(result.value("results"), std::optional<QString>("9/10"));
        for (const QString& line : result.linesOf("illustration"))
            QCOMPARE(line, QStringLiteral("illustration 343x272"));
        checkWaits(result);
    }
    compareWithIntact(c, result);
}

// Every file but the damaged one shows as in the intact bundle; the damaged one as documented.
void BundleDamageTest::compareWithIntact(const Case& c, const TourResult& result)
{
    const TourResult& intact = m_results[allCases().first().name];
    QHash<QString, QString> intactValues;
    for (const QString& line : intact.lines)
        intactValues.insert(splitObservation(line).first, splitObservation(line).second);

    int damagedSeen = 0;
    for (const QString& line : result.lines) {
        const QString kind = line.section(' ', 0, 0);
        if (kind != QLatin1String("picture") && kind != QLatin1String("help") &&
            kind != QLatin1String("sound"))
            continue;
        const auto [key, value] = splitObservation(line);
        QVERIFY2(intactValues.contains(key), qPrintable("not in the intact tour: " + line));
        const QString intactValue = intactValues.value(key);
        if (c.kind == Kind::Bundle) {
            // The intact bundle itself: every picture drawn, every page and sound there.
            QVERIFY2(value != QLatin1String("blank") && value != QLatin1String("0") &&
                         !value.isEmpty(),
                     qPrintable("nothing loaded: " + line));
            continue;
        }
        if (line.section(' ', 1, 1) != c.file) {
            QVERIFY2(value == intactValue, qPrintable("changed by the damage: " + line));
            continue;
        }
        ++damagedSeen;
        const bool cut = c.damage == Damage::Half;
        if (kind == QLatin1String("picture")) {
            QCOMPARE(value, QStringLiteral("blank"));
        } else if (kind == QLatin1String("help")) {
            const QString text = helpText(value);
            if (!cut) {
                QCOMPARE(text, QString());
            } else {
                // What the half holds: the page's first half, its last character perhaps cut.
                QString held = text;
                if (held.endsWith(QChar::ReplacementCharacter))
                    held.chop(1);
                QVERIFY(!held.isEmpty());
                QVERIFY2(helpText(intactValue).startsWith(held), qPrintable(text));
                QVERIFY(held.size() < helpText(intactValue).size());
            }
        } else {
            // A sound cut short plays what is left of it; an unplayable one lasts no time.
            const int length = value.toInt();
            const int full = intactValue.toInt();
            if (!cut) {
                QCOMPARE(length, 0);
            } else {
                QVERIFY2(length > full * 3 / 10 && length < full * 7 / 10,
                         qPrintable(QStringLiteral("%1 of %2 ms").arg(length).arg(full)));
            }
        }
    }
    if (c.kind != Kind::Bundle)
        QVERIFY2(damagedSeen > 0, "the tour never reached the damaged file");
}

// Each step waits for the sound it started, and for no longer than its sounds last.
void BundleDamageTest::checkWaits(const TourResult& result)
{
    const QStringList waits = result.linesOf("wait");
    QCOMPARE(waits.size(), 5);
    for (const QString& line : waits) {
        const QStringList words = line.split(' '); // wait <step> <ms> <started> [<others>]
        const int waited = words.value(2).toInt();
        const int started = result.value("sound " + words.value(3)).value_or("-1").toInt();
        int longest = 0;
        for (const QString& sound : words.mid(3)) {
            const auto length = result.value("sound " + sound);
            QVERIFY2(length, qPrintable("no length for " + sound));
            longest = qMax(longest, length->toInt());
        }
        // A few milliseconds of polling may fall short of the end; the program may lag behind
        // under load, but never waits on after its sounds have ended.
        QVERIFY2(waited >= started - 30, qPrintable(line));
        QVERIFY2(waited <= longest + 400, qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(BundleDamageTest)
#include "BundleDamageTest.moc"
