/*
 * Tests a lock that the same thread may enter repeatedly, and string values read from and written
 * to the registry. The lock test uses a second thread as a probe. The registry tests share global
 * state, so each starts with registryZuruecksetzen, and the one that changes a setting ends with
 * CHelfer::reset.
 */
#include "foundation/CHelfer.h"
#include "foundation/CKritischerAbschnitt.h"
#include "foundation/CWindowsRegistry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(CKritischerAbschnittTest, ZweimalBetretenGibtErstNachDemZweitenVerlassenFrei)
{
  CKritischerAbschnitt abschnitt;
  std::atomic<bool> drin{false};
  abschnitt.betrete();
  abschnitt.betrete();
  std::thread anderer([&] {
    abschnitt.betrete();
    drin = true;
    abschnitt.verlasse();
  });
  abschnitt.verlasse();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Two entries and one exit leave one hold, so the other thread must still be waiting in betrete.
  // The pause gives it time to get in wrongly; if it starts late, drin stays false and the check
  // still passes.
  EXPECT_FALSE(drin.load()) << "still held once";
  abschnitt.verlasse();
  anderer.join();
  EXPECT_TRUE(drin.load());
}

TEST(CWindowsRegistryTest, DoppelklickZeitKommtAusDerEinstellung)
{
  registryZuruecksetzen();
  EXPECT_EQ(CWindowsRegistry::getStringAlsInt(HKEY_CURRENT_USER, "Control Panel\\Mouse", "DoubleClickSpeed"), 500);
  CHelfer::setDoppelklickZeit(350);
  EXPECT_EQ(CWindowsRegistry::getStringAlsInt(HKEY_CURRENT_USER, "Control Panel\\Mouse", "DoubleClickSpeed"), 350);
  EXPECT_EQ(CWindowsRegistry::getStringAlsInt(HKEY_CURRENT_USER, "Control Panel\\Fehlt", "DoubleClickSpeed"), 0);
  CHelfer::reset();
  EXPECT_EQ(CWindowsRegistry::getStringAlsInt(HKEY_CURRENT_USER, "Control Panel\\Mouse", "DoubleClickSpeed"), 500);
}

TEST(CWindowsRegistryTest, LesenMitVorgabeUndSchreibenOhneRecht)
{
  registryZuruecksetzen();
  HKEY lesend = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Mouse", 0, KEY_READ, &lesend), ERROR_SUCCESS);
  EXPECT_EQ(CWindowsRegistry::getString(lesend, "GibtEsNicht", "vorgabe"), "vorgabe");
  EXPECT_EQ(CWindowsRegistry::getString(lesend, "DoubleClickSpeed", "x"), "500");
  // The handle was opened with KEY_READ alone, so the write must be refused.
  EXPECT_EQ(CWindowsRegistry::setString(lesend, "DoubleClickSpeed", "1"), E_FAIL);
  RegCloseKey(lesend);
}
