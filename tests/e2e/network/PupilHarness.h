#pragma once

// What the pupil's-side harnesses share: they run only inside the network namespace the test
// script made, and start the application object as the program does, with the messages it
// would show printed instead.
#include "TestNamespace.h"
#include "app/App.h"
#include "platform/BundlePaths.h"
#include "platform/Languages.h"

#include <cstdio>

namespace tallimo::test {

// False, with the reason printed, outside the namespace named by TALLIMO_SENDER_NETNS.
inline bool insideTestNamespace(const char* tool)
{
    if (inTestNetworkNamespace())
        return true;
    std::fprintf(stderr,
                 "%s: refusing to run outside the namespace named by TALLIMO_SENDER_NETNS\n", tool);
    return false;
}

// The program's checks at start, on the built bundle (TALLIMO_TEST_BUNDLE), in the user's
// language as that bundle's catalogues offer it.
inline void startLikeTheProgram(App& app, const char* tool)
{
    BundlePaths::setExecutableDir(qEnvironmentVariable("TALLIMO_TEST_BUNDLE") +
                                  QStringLiteral("/Contents/MacOS"));
    Languages::install(QStringLiteral("tallimo"), Languages::bundleFolder());
    app.setMessagePresenter([tool](const QString& message) {
        std::fprintf(stderr, "%s: message: %s\n", tool, qPrintable(message));
    });
    app.setSystemVersionQuery([] { return std::nullopt; });
    app.mCheckMacSystemRequirements();
}

} // namespace tallimo::test
