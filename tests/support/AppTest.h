#pragma once

#include "app/App.h"

#include <QStringList>
#include <QtTest>

namespace tallimo::test {

// Messages the program would have shown in a modal box during a test.
inline QStringList& shownMessages()
{
    static QStringList messages;
    return messages;
}

// The application object as the program starts it, with message boxes recorded instead of
// shown, and the platform font chosen.
inline void prepareApp(App& app)
{
    app.setMessagePresenter([](const QString& message) { shownMessages().append(message); });
    app.setSystemVersionQuery([] { return std::nullopt; });
    if (!app.mCheckMacSystemRequirements())
        qFatal("the platform check failed");
}

} // namespace tallimo::test

// Runs a Qt Test object inside the program's own application object.
#define TALLIMO_APP_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        tallimo::App app(argc, argv);                                                              \
        tallimo::test::prepareApp(app);                                                            \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
