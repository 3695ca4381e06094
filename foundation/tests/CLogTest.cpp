#include "foundation/CLog.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CLogTest, EmpfaengerBekommtJedeStufeUndWirdZurueckgesetzt)
{
  std::vector<std::pair<CLog::EStufe, std::string>> zeilen;
  CLog::setEmpfaenger([&](CLog::EStufe s, const std::string & t) { zeilen.emplace_back(s, t); });
  CLog::info("a");
  CLog::warnung("b");
  CLog::fehler("M\xE4rz");
  CLog::setEmpfaenger({});
  CLog::fehler("nicht mehr aufgefangen");
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[0].first, CLog::EStufe::Info);
  EXPECT_EQ(zeilen[2].second, "M\xE4rz");
}
