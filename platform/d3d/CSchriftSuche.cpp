/*
 * Turns a face name and two style flags into a file path, a face index and a family: it builds a
 * fontconfig pattern, lets the configuration rewrite it and takes the best match. Pattern and
 * match are owned here and destroyed on the way out, so the result gets copies of the strings.
 */
#include "platform/d3d/CSchriftSuche.h"

#include "foundation/Textumwandlung.h"

#include <fontconfig/fontconfig.h>

bool CSchriftSuche::finde(const std::string & gesicht, bool fett, bool kursiv, SSchriftDatei & ergebnis)
{
  // FcInit loads the configuration once per process; later calls only check it.
  if (!FcInit())
    return false;
  FcPattern * muster = FcPatternCreate();
  if (!muster)
    return false;
  std::string familie = gesicht.empty() ? std::string("sans-serif") : cp1252NachUtf8(gesicht);
  FcPatternAddString(muster, FC_FAMILY, reinterpret_cast<const FcChar8 *>(familie.c_str()));
  FcPatternAddInteger(muster, FC_WEIGHT, fett ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(muster, FC_SLANT, kursiv ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(muster, FC_SCALABLE, FcTrue);
  // Both substitutions have to run before the match: the first applies the alias rules, the second
  // fills in properties still unset.
  FcConfigSubstitute(nullptr, muster, FcMatchPattern);
  FcDefaultSubstitute(muster);
  FcResult ausgang = FcResultNoMatch;
  FcPattern * treffer = FcFontMatch(nullptr, muster, &ausgang);
  FcPatternDestroy(muster);
  if (!treffer)
    return false;
  FcChar8 * datei = nullptr;
  FcChar8 * name = nullptr;
  int index = 0;
  // `ergebnis` is written only when the match names a file; without an index it gets face 0.
  bool gefunden = FcPatternGetString(treffer, FC_FILE, 0, &datei) == FcResultMatch && datei;
  if (gefunden)
  {
    ergebnis.pfad = reinterpret_cast<const char *>(datei);
    ergebnis.index = FcPatternGetInteger(treffer, FC_INDEX, 0, &index) == FcResultMatch ? index : 0;
    ergebnis.familie = FcPatternGetString(treffer, FC_FAMILY, 0, &name) == FcResultMatch && name
                         ? reinterpret_cast<const char *>(name)
                         : "";
  }
  FcPatternDestroy(treffer);
  return gefunden;
}
