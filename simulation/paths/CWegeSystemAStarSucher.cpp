/*
 * Runs a complete A* route search in one call and can log every step to a text file. DoSearch
 * frees what the last search held, seeds the start and steps the base class until the state leaves
 * mcSuchend; only a found chain stays held. The dump state is one static object shared by all
 * searchers: startdump opens the file and sets the flag, DoSearch tests it after each step,
 * stopdump writes the elapsed time and closes.
 */
#include "simulation/paths/CWegeSystemAStarSucher.h"

#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"

#include <filesystem>
#include <locale>
#include <ostream>
#include <system_error>

unsigned CWegeSystemAStarSucher::DoSearch(CWegeSuchKnoten & start, CWegeSuchKnoten & ziel, CMobil * mobil)
{
  CWegeSuchKnoten::setSuchendesMobil(mobil);
  // The mobile releases its previous route before it searches; should it not, nothing leaks.
  gibAllesFrei();
  // beginne overwrites the start and goal pointers without freeing them, so the release has to
  // come first.
  beginne(start, ziel);
  unsigned schritt = 0;
  do
  {
    SearchStep();
    ++schritt;
    if (dumpZustand().mSollDumpen)
      dumpStep(schritt);
  } while (getZustand() == mcSuchend);
  // The failing step has already freed both lists, but the goal node is in neither and is released
  // here. The state stays 3 for the return value.
  if (getZustand() == mcKeinWeg || getZustand() == mcSackgasse)
    beendeOhneWeg();
  return getZustand();
}

CWegeSystemAStarSucher::SDump & CWegeSystemAStarSucher::dumpZustand()
{
  static SDump zustand;
  return zustand;
}

void CWegeSystemAStarSucher::startdump()
{
  SDump & d = dumpZustand();
  if (d.mSollDumpen)
    return;
  std::error_code fehler;
  const std::filesystem::path ordner = CDateiName(std::string("%LogDir%")).getName();
  if (!ordner.empty())
    std::filesystem::create_directories(ordner, fehler);
  std::string name;
  // Takes the lowest free number: with files 0 and 1 present, n stops at 2. An exists check that
  // fails returns false and ends the loop too, so the open below decides.
  for (unsigned n = 0;; ++n)
  {
    name = CDateiName("%LogDir%dumpWegeSuche" + UInt2String(n) + ".dbg").getName();
    if (!std::filesystem::exists(name, fehler))
      break;
  }
  auto strom = std::make_unique<std::ofstream>(name, std::ios::out | std::ios::trunc);
  if (!*strom)
  {
    CLog::fehler("Wegesuche: Dumpdatei " + name + " laesst sich nicht anlegen");
    return;
  }
  strom->imbue(std::locale::classic());
  // The flag is set last because dumpStep dereferences the stream unchecked; a failed open returns
  // above with the flag still false.
  d.mpDumpStream = std::move(strom);
  d.mDateiName = name;
  d.mDumpStartZeit = std::chrono::steady_clock::now();
  d.mSollDumpen = true;
}

void CWegeSystemAStarSucher::stopdump()
{
  SDump & d = dumpZustand();
  if (!d.mSollDumpen)
    return;
  const auto dauer =
    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - d.mDumpStartZeit);
  *d.mpDumpStream << "DumpZeit: " << dauer.count() << "ms";
  d.mSollDumpen = false;
  d.mpDumpStream.reset();
  d.mDateiName.clear();
}

void CWegeSystemAStarSucher::dumpKnoten(std::ostream & aus, const Node & knoten)
{
  const CWegeSuchKnoten & zustand = knoten.mSuchKnoten;
  // Once a route is found the goal node has taken over the reached state, so it prints by what
  // that state carries.
  if (zustand.hatWegeKante())
  {
    const CWegeKante & kante = zustand.getWegeKante();
    aus << "Kante " << kante.getObjektID() << ' ' << kante.getQuelle().getAbsolutePixelKoordinate() << " -> "
        << kante.getZiel().getAbsolutePixelKoordinate() << " Laenge: " << kante.getLaenge();
    if (kante.getSchiene() != nullptr && kante.getSchiene()->hatSchienenTyp())
      aus << ' ' << kante.getSchiene()->getSchienenTyp().getName();
  }
  else if (zustand.hatWegeKnoten())
    aus << "Start :" << zustand.getWegeKnoten().getObjektID() << ' ' << zustand.getWegeKnoten().getAbsolutePixelKoordinate();
  else
    aus << "Ziel :" << zustand.getZielKoordinate();
  aus << "\t(" << " f:" << knoten.f << " g:" << knoten.g << " h:" << knoten.h << " )";
}

void CWegeSystemAStarSucher::dumpStep(unsigned schritt)
{
  std::ostream & aus = *dumpZustand().mpDumpStream;
  aus << "\nZiel:";
  if (getZielKnoten() != nullptr)
    dumpKnoten(aus, *getZielKnoten());
  aus << "\n";
  aus << "\n--------------------- SearchStep : " << schritt << "-----------------\n";
  dump(aus);
}

void CWegeSystemAStarSucher::dump(std::ostream & aus) const
{
  aus << "\nOpenList ";
  dumpOpenList(aus);
  aus << "\nClosedList ";
  dumpClosedList(aus);
  if (getZustand() == mcGefunden)
    dumpLoesung(aus);
}

namespace
{
template <class TNode, class FSchreibe>
void dumpWegeSuchListe(std::ostream & aus, const std::vector<TNode> & liste, FSchreibe schreibe)
{
  // A closed slot is null where a cheaper way replaced its node, so only real nodes count: five
  // slots with two nulls give 3.
  std::size_t laenge = 0;
  for (const auto * knoten : liste)
    laenge += knoten != nullptr ? 1 : 0;
  aus << "(Laenge : " << laenge << ")\n";
  for (const auto * knoten : liste)
    if (knoten != nullptr)
    {
      schreibe(aus, *knoten);
      aus << "\n";
    }
}
} // namespace

void CWegeSystemAStarSucher::dumpOpenList(std::ostream & aus) const
{
  std::vector<const Node *> knoten;
  for (const SOffen & eintrag : getOffeneListe())
    knoten.push_back(eintrag.mpKnoten);
  dumpWegeSuchListe(aus, knoten, dumpKnoten);
}

void CWegeSystemAStarSucher::dumpClosedList(std::ostream & aus) const
{
  dumpWegeSuchListe(aus, getGeschlosseneListe(), dumpKnoten);
}

void CWegeSystemAStarSucher::dumpLoesung(std::ostream & aus) const
{
  aus << "\nAktuelle Zwischenloesung: \n";
  // The links are set by the step that reaches the goal. When the start itself is the goal there
  // are none, and just the start is written.
  for (const Node * knoten = getStartKnoten(); knoten != nullptr; knoten = knoten->mpNachfolger)
  {
    dumpKnoten(aus, *knoten);
    aus << "\n";
    if (knoten == getZielKnoten())
      break;
  }
}
