/*
 * Turns system error codes into short German reasons and tests, before anything is written,
 * whether a target path can take a file. The path test hands most of its findings to the same
 * table, so both word a reason alike.
 */
#include "app/Fehlergrund.h"

#include <cerrno>
#include <unistd.h>

std::string beschreibeStartFehlergrund(const std::error_code & fehler)
{
  // Only the number is compared, not the category, so the code has to carry an errno value, as the
  // generic category does.
  switch (fehler.value())
  {
  case ENOENT:
    return "den Ordner gibt es nicht";
  case EACCES:
  case EPERM:
    return "keine Berechtigung";
  case EROFS:
    return "das Dateisystem ist schreibgeschuetzt";
  case ENOSPC:
    return "kein Platz mehr auf dem Datentraeger";
  case EISDIR:
    return "das ist ein Ordner";
  case ENOTDIR:
    return "ein Teil des Pfades ist kein Ordner";
  case EEXIST:
    return "dort steht schon eine Datei";
  default:
    return "Systemfehler " + std::to_string(fehler.value()) + " (" + fehler.message() + ")";
  }
}

std::string pruefeStartZielSchreibbar(const std::filesystem::path & pfad)
{
  std::error_code fehler;
  if (std::filesystem::is_directory(pfad, fehler))
    return beschreibeStartFehlergrund(std::make_error_code(std::errc::is_a_directory));
  const std::filesystem::path ordner = pfad.parent_path();
  if (!std::filesystem::is_directory(ordner, fehler))
    return std::filesystem::exists(ordner, fehler)
             ? beschreibeStartFehlergrund(std::make_error_code(std::errc::not_a_directory))
             : "den Ordner " + ordner.string() + " gibt es nicht";
  // A folder closed to writing gives EACCES, so the text reads "keine Berechtigung zum Schreiben
  // in" and the folder.
  if (::access(ordner.c_str(), W_OK) != 0)
    return beschreibeStartFehlergrund(std::error_code(errno, std::generic_category())) + " zum Schreiben in " +
           ordner.string();
  return {};
}
