#include "app/CAnwendungFeriant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

// Steps per due frame: the game speed, doubled for a late frame (more than 80 ms) outside a network
// game; the scripted mouse replay always one step.
TEST(CAnwendungFeriantTest, SchritteProFrame)
{
  struct SFall
  {
    int geschwindigkeit;
    std::uint32_t dt;
    bool netzwerk;
    bool festerMausAblauf;
    int schritte;
  };
  const SFall faelle[] = {
    {2, 90, false, false, 4}, {2, 90, true, false, 2}, {2, 80, false, false, 2}, {1, 40, false, false, 1},
    {0, 200, false, false, 0}, {0, 10, false, true, 1}, {2, 200, false, true, 1},
  };
  for (const SFall & f : faelle)
    EXPECT_EQ(CAnwendungFeriant::getSchritteProFrame(f.geschwindigkeit, f.dt, f.netzwerk, f.festerMausAblauf),
              f.schritte)
      << f.geschwindigkeit << " " << f.dt << " " << f.netzwerk << " " << f.festerMausAblauf;
}

TEST(CAnwendungFeriantTest, FrameProtokoll)
{
  EXPECT_EQ(CAnwendungFeriant::getFrameProtokoll({40, 41, 80}), "Maximum: 80\nDurchschnitt: 53.6667\n{ 40 41 80  }");
  EXPECT_EQ(CAnwendungFeriant::getFrameProtokoll({}), "Maximum: 0\nDurchschnitt: 0\n{  }");
}

// Each game's log is kept: the one before moves back a place. The folder is made when missing, and a
// link placed where the log should go is moved aside with the older logs, its target left untouched.
TEST(CAnwendungFeriantTest, FrameProtokollDatei)
{
  namespace fs = std::filesystem;
  const fs::path ordner = fs::temp_directory_path() / ("feriant_frames_" + std::to_string(::getpid()));
  fs::remove_all(ordner);
  const auto lies = [](const fs::path & pfad) {
    std::ifstream ein(pfad);
    return std::string(std::istreambuf_iterator<char>(ein), {});
  };
  const fs::path log = ordner / "log" / "frames.log";
  ASSERT_TRUE(CAnwendungFeriant::schreibeFrameProtokoll(log.string(), {40, 41, 80}));
  ASSERT_TRUE(CAnwendungFeriant::schreibeFrameProtokoll(log.string(), {}));
  EXPECT_EQ(lies(log), "Maximum: 0\nDurchschnitt: 0\n{  }");
  EXPECT_EQ(lies(ordner / "log" / "frames.1.log"), "Maximum: 80\nDurchschnitt: 53.6667\n{ 40 41 80  }");

  const fs::path ziel = ordner / "fremd.txt";
  std::ofstream(ziel) << "bleibt";
  fs::remove(log);
  fs::create_symlink(ziel, log);
  EXPECT_TRUE(CAnwendungFeriant::schreibeFrameProtokoll(log.string(), {40}));
  EXPECT_EQ(lies(ziel), "bleibt");
  EXPECT_FALSE(fs::is_symlink(log));
  EXPECT_EQ(lies(log), "Maximum: 40\nDurchschnitt: 40\n{ 40  }");
  fs::remove_all(ordner);
}

TEST(CAnwendungFeriantTest, FramesText)
{
  EXPECT_EQ(CAnwendungFeriant::getFramesText(std::list<std::uint32_t>(60, 40)), "25.00fps, 40ms/f Max:40");
  // Weighted by age: the newest of 40 and 100 counts twice.
  EXPECT_EQ(CAnwendungFeriant::getFramesText({40, 100}), "12.50fps, 80ms/f Max:100");
  EXPECT_EQ(CAnwendungFeriant::getFramesText({}), "");
  EXPECT_EQ(CAnwendungFeriant::getFramesText({0, 0}), "");
}
