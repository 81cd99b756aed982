/*
 * Checks the mixing, pausing and failures of `Audio` by reading back the raw samples that the
 * device would have played. The fixture points SDL at a file, a test calls `open()` to start the
 * driver it wants, and the helpers then poll that file. Since the tone is constant, each expected
 * level is just its byte 0x10 times the volume, summed over what is playing.
 */
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/storage/FileSystem.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ExpectedFault.h"

namespace vorla::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

/// A WAV file of 4096 equal samples: 16 bits, stereo, 44100 a second.
const std::string HUM =
    "RIFF\x24\x40\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0"
    "data\0\x40\0\0"s +
    std::string(0x4000, '\x10');

/// SDL's "disk" driver stands in for the loudspeaker: it writes what would be heard to a file.
class AudioTest : public EngineTest {
protected:
  AudioTest() {
    // SDL looks for this path when the device opens, so it has to be set before `open()`.
    setenv("SDL_DISKAUDIOFILE", speaker.c_str(), /*overwrite=*/1);
    EXPECT_TRUE(G_Files->write("hum.wav", HUM));
    G_Files->addSearchPath(writable.path());
  }

  ~AudioTest() override {
    // The disk device is closed first; the dummy driver is then named so that later tests do not
    // inherit the disk one.
    audio.reset();
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  }

  void open(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, /*overwrite=*/1);
    audio.emplace(Audio::Output::Device);
    advance(1);
  }

  /// Waits until the high byte of the latest sample is `level`.
  bool hears(char level) const {
    for (auto waited = 0ms; waited < 10s; waited += 5ms) {
      // Samples are little-endian, so the last byte in the file is a high byte. A missing or empty
      // file matches no level, not even 0.
      if (readFile(speaker).value_or("").ends_with(level)) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  /// Waits until anything but silence has been written.
  bool hearsAnything() const {
    for (auto waited = 0ms; waited < 10s; waited += 5ms) {
      if (readFile(speaker).value_or("").find_first_not_of('\0') != std::string::npos) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  const std::string speaker = writable.path() + "/speaker.raw";
  std::optional<Audio> audio;
};

TEST_F(AudioTest, MixesLoopsAtTheirVolumesUntilEachIsStopped) {
  open("disk");
  audio->setEffectsVolume(0.5);
  const EffectHandle first = audio->playEffect("hum.wav", true);
  audio->playMusic("hum.wav");
  // The effect at half volume gives 0x08 and the music at full volume 0x10, together 0x18.
  EXPECT_TRUE(hears(0x18));

  audio->setMusicVolume(0.25);
  audio->stopEffect(first);
  // Only the music is left, at a quarter: 0x10 * 0.25 = 0x04.
  EXPECT_TRUE(hears(0x04));

  audio->playEffect("hum.wav", true);
  // `first` has already been stopped. If it still reached the new effect, silence would follow
  // instead of 0x08.
  audio->stopEffect(first);
  audio->stopMusic();
  EXPECT_TRUE(hears(0x08)) << "a stale handle must not stop its channel's next sound";

  for (int count = 0; count < 100; ++count) {
    audio->playEffect("hum.wav", true);
  }
  audio->stopAllEffects();
  EXPECT_TRUE(hears(0));
}

TEST_F(AudioTest, PausedMusicIsSilentUntilItResumes) {
  open("disk");
  audio->playMusic("hum.wav");
  EXPECT_TRUE(hears(0x10));
  audio->pauseMusic();
  EXPECT_TRUE(audio->isMusicPaused());
  EXPECT_TRUE(hears(0));
  audio->resumeMusic();
  EXPECT_TRUE(hears(0x10));

  audio->pauseMusic();
  audio->playMusic("hum.wav");
  EXPECT_FALSE(audio->isMusicPaused()) << "new music plays at once";
  EXPECT_TRUE(hears(0x10));
}

/// The baked files are decoded to floating point and converted to the device's samples.
TEST_F(AudioTest, TheHallsOwnMusicAndEffectsAreHeard) {
  struct Case {
    const char* name;
    bool music;
  };
  for (const Case& sound : {Case{"vl_bgMusic.mp3", true}, Case{"click.mp3", false}}) {
    SCOPED_TRACE(sound.name);
    // Without this, the samples of the first case would satisfy the second.
    std::remove(speaker.c_str());
    open("disk");
    if (sound.music) {
      audio->playMusic(sound.name);
    } else {
      audio->playEffect(sound.name);
    }
    EXPECT_TRUE(hearsAnything());
    audio.reset();
  }
}

TEST_F(AudioTest, WithoutADeviceItIsSilentButStillMissesASound) {
  open("none such");
  std::vector<std::string> played;
  // Declared after `played`, so it is destroyed before the list that its callback fills.
  const auto listening =
      audio->played.connect([&](const auto& sound) { played.push_back(sound.name); });
  audio->playMusic("hum.wav");

  const ExpectedFault missing("nowhere.mp3");
  EXPECT_EQ(audio->playEffect("nowhere.mp3"), EffectHandle::None);
  EXPECT_THAT(played, testing::ElementsAre("hum.wav"));
}

}  // namespace
}  // namespace vorla::test
