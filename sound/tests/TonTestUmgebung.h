#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CGrundTakt.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

// A throw-away data root with the path variables of the sound library, sound and music switched
// on, a ground clock, and SDL's silent dummy audio driver.
class CTonTestUmgebung : public ::testing::Test
{
protected:
  CTonTestUmgebung()
  {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No message box may wait for a click while the tests run.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(),
                     "{\n%WeltDaten% = data/welt/\n%Musik% = musik/\n%ConfigDir% = benutzer/config/\n}\n");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CHelfer::reset();
    CHelfer::schalteGlobalesFlagEin("Sound");
    CHelfer::schalteGlobalesFlagEin("Musik");
  }
  ~CTonTestUmgebung() override
  {
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    CHelfer::reset();
  }

  // A 16-bit mono WAV with a tone of the length below the root.
  void schreibeWav(const std::string & relativ, double sekunden, double frequenz = 440.0)
  {
    const int rate = 22050;
    const std::uint32_t anzahl = static_cast<std::uint32_t>(sekunden * rate);
    std::string daten = "RIFF";
    auto le = [&daten](std::uint32_t wert, int bytes) {
      for (int i = 0; i < bytes; ++i)
        daten.push_back(static_cast<char>((wert >> (8 * i)) & 0xFF));
    };
    le(36 + anzahl * 2, 4);
    daten += "WAVEfmt ";
    le(16, 4);
    le(1, 2);
    le(1, 2);
    le(rate, 4);
    le(rate * 2, 4);
    le(2, 2);
    le(16, 2);
    daten += "data";
    le(anzahl * 2, 4);
    for (std::uint32_t i = 0; i < anzahl; ++i)
      le(static_cast<std::uint16_t>(static_cast<std::int16_t>(12000.0 * std::sin(6.283185307 * frequenz * i / rate))), 2);
    mWurzel.schreibe(relativ, daten);
  }

  // Ticks the ground clock every few milliseconds until the condition holds; false after the time-out
  // (long enough for the sanitizer build on a busy machine; the wait ends when the condition holds).
  bool tickeBis(const std::function<bool()> & bedingung, int millisekunden = 30000)
  {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisekunden);
    while (!bedingung())
    {
      if (std::chrono::steady_clock::now() > ende)
        return false;
      mTakt.schritt();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  void ticke(int schritte)
  {
    for (int i = 0; i < schritte; ++i)
      mTakt.schritt();
  }

  CTestDatenWurzel mWurzel;
  CGrundTakt mTakt;
};
