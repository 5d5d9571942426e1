#include "app/SoundWait.h"

#include "app/TallimoWindow.h"
#include "platform/SilentSoundPlayer.h"
#include "platform/SoundPlayer.h"
#include "platform/Wait.h"

#include <QPointer>
#include <algorithm>
#include <memory>

namespace tallimo {

namespace {
std::unique_ptr<SilentSoundPlayer> g_silentPlayer;

template <typename Use> auto withPlayer(Use use)
{
    if (g_silentPlayer)
        return use(*g_silentPlayer);
    return use(SoundPlayer::instance());
}
template <typename Player>
bool waitForSoundsOf(Player& player, const TallimoWindow* owner, const QStringList& fileNames)
{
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
} // namespace

void useSilentSounds(bool silent)
{
    if (silent && !g_silentPlayer)
        g_silentPlayer = std::make_unique<SilentSoundPlayer>();
    else if (!silent)
        g_silentPlayer.reset();
}

void prepareSounds()
{
    if (!g_silentPlayer)
        SoundPlayer::instance().prepare();
}

void playSound(const QString& fileName)
{
    withPlayer([&](auto& player) { player.play(fileName); });
}

bool waitForSounds(const TallimoWindow* owner, const QStringList& fileNames)
{
    return withPlayer([&](auto& player) { return waitForSoundsOf(player, owner, fileNames); });
}

} // namespace tallimo
