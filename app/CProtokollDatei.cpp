/*
 * Keeps a numbered row of log files: oeffne makes the folder, has verschiebeAeltere free the name
 * without a number, and hands that path to CLog.
 */
#include "app/CProtokollDatei.h"

#include "foundation/CLog.h"

std::string CProtokollDatei::getName(int zurueck, const std::string & basis)
{
  return zurueck == 0 ? basis + ".log" : basis + "." + std::to_string(zurueck) + ".log";
}

void CProtokollDatei::verschiebeAeltere(const std::filesystem::path & ordner, const std::string & basis)
{
  std::error_code egal;
  std::filesystem::remove(ordner / getName(mcAufbewahrteLaeufe - 1, basis), egal);
  // Goes from old to new so that each target name is already free: with five kept, 4 is removed,
  // then 3 becomes 4, and last 0 becomes 1.
  for (int zurueck = mcAufbewahrteLaeufe - 2; zurueck >= 0; --zurueck)
    if (std::filesystem::exists(std::filesystem::symlink_status(ordner / getName(zurueck, basis), egal)))
      std::filesystem::rename(ordner / getName(zurueck, basis), ordner / getName(zurueck + 1, basis), egal);
}

std::filesystem::path CProtokollDatei::oeffne(const std::filesystem::path & ordner, std::error_code & fehler)
{
  std::filesystem::create_directories(ordner, fehler);
  if (fehler)
    return {};
  verschiebeAeltere(ordner);
  const std::filesystem::path pfad = std::filesystem::absolute(ordner / getName(0), fehler);
  if (fehler || !CLog::setDatei(pfad.string(), fehler))
    return {};
  return pfad;
}
