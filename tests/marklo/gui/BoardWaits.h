#pragma once

#include "ClassBoard.h"
#include "MarkloWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace tallimo::marklo::test {

// Opens the database and waits until its newest rows are shown; whether it could be read.
inline bool opened(ClassBoard& board, const DatabaseTarget& target)
{
    QSignalSpy loaded(&board, &ClassBoard::loaded);
    board.openDatabase(target);
    return loaded.wait(60000) && loaded.first().first().toBool();
}

inline bool opened(MarkloWindow& window, const DatabaseTarget& target)
{
    QSignalSpy loaded(window.board(), &ClassBoard::loaded);
    window.openDatabase(target);
    return loaded.wait(60000) && loaded.first().first().toBool();
}

// Waits until the board has no job waiting for the database.
inline bool settled(const ClassBoard& board)
{
    return QTest::qWaitFor([&board] { return board.waitingFor().isEmpty(); }, 60000);
}

// Opens another database, as the settings do, and waits until it is read (and any question
// about copying is answered).
inline bool switched(MarkloWindow& window, const DatabaseTarget& target)
{
    QSignalSpy loaded(window.board(), &ClassBoard::loaded);
    window.switchDatabase(target);
    return loaded.wait(60000) && loaded.first().first().toBool() && settled(*window.board());
}

// Clicks the button of this name in the next message box that opens.
inline void clickInNextBox(const QString& button)
{
    QTimer::singleShot(10, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            clickInNextBox(button);
            return;
        }
        box->findChild<QPushButton*>(button)->click();
    });
}

// Asks the board and waits for its answer: verb gets the callback that takes it.
inline bool answered(const std::function<void(std::function<void(bool)>)>& verb)
{
    std::optional<bool> answer;
    verb([&answer](bool ok) { answer = ok; });
    return QTest::qWaitFor([&answer] { return answer.has_value(); }, 60000) && *answer;
}

} // namespace tallimo::marklo::test
