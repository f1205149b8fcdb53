#pragma once
// The platform the game runs on. It is the build's host system unless a port or a test
// says otherwise (file URLs, for one, are written differently on Android).
namespace adv {

enum class RuntimePlatform { Linux, Windows, MacOS, Android };

RuntimePlatform runningPlatform();
void setRunningPlatform(RuntimePlatform platform);

}  // namespace adv
