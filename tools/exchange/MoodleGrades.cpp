/*
 * Builds the Moodle grade-import CSV in memory and hands it to the device in one write. The header
 * has three identity columns plus one per mode of grades.modes. Each pupil that platformPupil
 * matches then gets a row with their grade per mode.
 */
#include "MoodleGrades.h"

#include "protocol/PracticeModes.h"
#include "receiver/CsvLine.h"

namespace tallimo::exchange {

QString moodleGradeColumn(int mode)
{
    return QStringLiteral("Vumo Tallimo: %1").arg(modeName(mode));
}

bool writeMoodleGrades(QIODevice& device, const ClassGrades& grades, GradeChoice choice)
{
    QStringList header = {QStringLiteral("ID number"), QStringLiteral("Email address"),
                          QStringLiteral("Full name")};
    for (const int mode : grades.modes)
        header << moodleGradeColumn(mode);
    QByteArray bytes = (plainCsvLine(header) + QStringLiteral("\r\n")).toUtf8();
    for (const marklo::PupilRounds& rounds : grades.pupils) {
        const store::ClassPupil* pupil = grades.platformPupil(rounds);
        // Round sets that platformPupil does not match to a class-list pupil are left out of the
        // file.
        if (!pupil)
            continue;
        const std::map<int, marklo::ModeFigures> figures = marklo::figuresPerMode(rounds.rounds);
        // The name is only for the teacher's eyes, who may open the file in a spreadsheet.
        QStringList line = {pupil->schoolId, pupil->email, neutraliseFormula(pupil->name)};
        for (const int mode : grades.modes) {
            const auto found = figures.find(mode);
            // An empty cell, not 0, where the pupil has no round of the mode, so a missing grade
            // is never written as a zero.
            line << (found == figures.end() || found->second.rounds == 0
                         ? QString()
                         : QString::number(gradeOf(found->second, choice), 'f', 1));
        }
        bytes += (plainCsvLine(line) + QStringLiteral("\r\n")).toUtf8();
    }
    // True only when the single write took every byte; a short write counts as failure.
    return device.write(bytes) == bytes.size();
}

} // namespace tallimo::exchange
