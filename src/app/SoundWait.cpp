#include "app/SoundWait.h"

#include "app/TallimoWindow.h"
#include "platform/SoundPlayer.h"
#include "platform/Wait.h"

#include <QPointer>

namespace tallimo {

void playSound(const QString& fileName)
{
    SoundPlayer::instance().play(fileName);
}

bool waitForSounds(const TallimoWindow* owner, const QStringList& fileNames)
{
    SoundPlayer& player = SoundPlayer::instance();
    std::chrono::milliseconds longest{0};
    for (const QString& name : fileNames)
        longest = std::max(longest, player.length(name));

    const QPointer<const TallimoWindow> window(owner);
    const auto anyPlaying = [&] {
        return std::any_of(fileNames.begin(), fileNames.end(),
                           [&](const QString& name) { return player.isPlaying(name); });
    };
    const auto abandoned = [&] { return !window || window->isClosed(); };
    // A sound never plays longer than its own length; the cap only guards against a clock jump.
    return waitWhile(anyPlaying, abandoned, longest + std::chrono::milliseconds(500));
}

} // namespace tallimo
