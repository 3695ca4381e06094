/*
 * Assigns a road texture set to each pair of road kind and ground kind. The constructor fills one
 * row per road kind, indexed by ground, whose entries point into the map that owns the sets, and
 * getStrassenTextur later only reads these rows. In the deep-sea world no rows are made and the
 * deep-sea set is created instead.
 */
#include "gui/drawing/CStrassenTexturVerwaltung.h"

#include "foundation/CLog.h"
#include "gui/drawing/CStrassenTexturSatz.h"
#include "gui/drawing/CTiefseeTexturSatz.h"
#include "gui/framework/views/ACursorWaehlerKlient.h"
#include "simulation/core/IUrlaubsWelt.h"

#include <string>

CStrassenTexturVerwaltung::CStrassenTexturVerwaltung()
{
  const IUrlaubsWelt * welt = existiertSimulationsParameter() ? getUrlaubsWelt() : nullptr;
  if (welt != nullptr && welt->getTyp() == UW_TiefseeWelt)
    mpTiefseeTexturSatz = std::make_unique<CTiefseeTexturSatz>();
  else
  {
    erstelleTexturenFuerStrassenArt(mcSA_SpielerStrasse);
    erstelleTexturenFuerStrassenArt(mcSA_KartenStrasse);
    erstelleTexturenFuerStrassenArt(mcSA_Fussweg);
  }
  // The road drawers reach the registry through the chooser's slot.
  ACursorWaehlerKlient::setCursorWaehler(this);
}

CStrassenTexturVerwaltung::~CStrassenTexturVerwaltung()
{
  mTexturSaetze.clear();
  ACursorWaehlerKlient::setCursorWaehler(nullptr);
  mpTiefseeTexturSatz.reset();
}

void CStrassenTexturVerwaltung::erstelleTexturenFuerStrassenArt(unsigned int strassenArt)
{
  std::vector<CStrassenTexturSatz *> & zeile = mStrassenArten[strassenArt];
  // The row has its full length before the world is asked, so without a world a lookup for a valid
  // ground returns null and logs nothing.
  zeile.assign(mcUA_Anzahl, nullptr);
  const IUrlaubsWelt * welt = existiertSimulationsParameter() ? getUrlaubsWelt() : nullptr;
  if (welt == nullptr)
    return;
  for (unsigned int untergrund = 0; untergrund < mcUA_Anzahl; ++untergrund)
  {
    const unsigned int grafikArt = welt->getStrassenGrafikArt(strassenArt, untergrund);
    // The graphics kind is the key, so when two grounds yield the same kind the second finds the
    // set already made and stores the same pointer. The sets live on the heap, so pointers in
    // earlier rows stay valid while the map grows.
    std::unique_ptr<CStrassenTexturSatz> & satz = mTexturSaetze[grafikArt];
    if (!satz)
      satz = std::make_unique<CStrassenTexturSatz>(grafikArt);
    zeile[untergrund] = satz.get();
  }
}

CStrassenTexturSatz * CStrassenTexturVerwaltung::getStrassenTextur(unsigned int strassenArt, unsigned int untergrund) const
{
  const auto zeile = mStrassenArten.find(strassenArt);
  // A ground kind from a map or a save indexes the row only when it is one of the kinds.
  if (zeile == mStrassenArten.end() || untergrund >= zeile->second.size())
  {
    CLog::fehler("Strassentexturen: keine fuer Strassenart " + std::to_string(strassenArt) + " auf Untergrund " +
                 std::to_string(untergrund));
    return nullptr;
  }
  return zeile->second[untergrund];
}
