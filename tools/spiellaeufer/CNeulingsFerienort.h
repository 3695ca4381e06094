#pragma once

#include "foundation/CKoordinate.h"
#include "tools/spiellaeufer/OrtsHilfen.h"

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

class CAblehnungsZaehler;
class CBauarbeiter;
class CGebaeudeTyp;
class CMap;
class CSimulation;
class ISpieler;

// A newcomer who does what the second tutorial chapter's pages say, drawn for a seed (the runner's
// --neuling): with his builders hired, he lays one straight footpath out of the information office's
// footpath network, orders a hotel whose side touches the new path, then a restaurant and an
// attraction beside it. Where the path starts, where it runs and how long it is, and the types and
// places of the buildings are drawn. With a fault (--neuling-fehler) he goes wrong as newcomers do:
// his path starts on or beside the airport's car road and comes near the office's network nowhere,
// though it may meet another of the airport's footpaths ("strasse"); or, after a right path out of
// the network, his next path touches that one's end only at a corner ("ecke"). The hotel then stands
// beside the wrong path, away from the office's network; where the game refuses it at every such
// place, he orders it at one all the same and is told why. In the deep sea his new tube runs full:
// he closes its open end with a lock and orders once it is dry, as the chapter "Stadt im Riff"
// teaches. The draws come from a generator of its own, so the game's own random stream sees the same
// calls as without it.
//
// He watches his hotel from the step it is ordered: the first step at which the game calls it one
// that no guest can reach (CUrlauber::istFuerKeinenGastErreichbar, the answer the game view
// tells the player) is noted, so that a test can check that the word came when the fault was made.
class CNeulingsFerienort
{
public:
  enum class EFehler
  {
    Keiner,
    Strasse,
    Ecke
  };

  // `amNetz`: the campaign's newcomer, who builds beside the office's footpaths (in the deep sea its
  // dry tubes), as the chapters' pages say, with a way of his own out of them beside his hotel (a
  // tube he locks, in the deep sea), and goes on with hotels, restaurants and attractions while his
  // money lasts, the hotels' comfort drawn by the chapter's guests.
  CNeulingsFerienort(unsigned int saat, EFehler fehler, bool amNetz = false)
    : mZufall(saat), mFehler(fehler), mAmNetz(amNetz)
  {}

  // The fault's name on the command line ("strasse", "ecke"); false for another name.
  static bool leseFehler(const std::string & name, EFehler & fehler);

  // Before each step: lays the path and orders the buildings (every hundred steps, one order per
  // free builder), and looks whether the game now calls the hotel unreachable.
  // A hotel order the game refuses is carried out all the same, and the reason it logs (caught by
  // `zaehler`) is noted.
  void schritt(CSimulation & simulation, std::uint32_t jetzt, CAblehnungsZaehler & zaehler);
  // "Neuling: Fehler keiner|strasse|ecke | Fussweg (c,r)-(c,r) | ... | Hotel <type> (c,r) bestellt
  // Schritt N | <type> (c,r) | ... | verbunden ja|nein | unerreichbar gemeldet Schritt N|nie": what was
  // laid and ordered, whether the finished hotel stands on the office's footpath network by the
  // guests' own rules, and when the game first called the hotel unreachable. In place of the hotel:
  // "Hotel abgelehnt Schritt N: <type> (c,r): <reason>" or "kein Platz fuer ein Hotel". Before the
  // end, "Plaetze N baubar M erreichbar K": of the places beside the ways where the hotel's ground
  // took it, how many the order's check took and how many guests would reach; and the reason the
  // game gave at the first refused one ("Grund <type> (c,r): <reason>").
  std::string beschreibung(CSimulation & simulation) const;

private:
  enum class EArt
  {
    Hotel,
    Restaurant,
    Attraktion
  };

  // The campaign's newcomer's own way out of the ways he builds beside (a tube closed by a lock at
  // its open end, in the deep sea); it joins them once it is dry. False when no draw fitted.
  bool legeEigenenWeg(CSimulation & simulation, CBauarbeiter & bauarbeiter);
  // Puts a lock on the open end of the way just laid (its fields `weg`) where it holds water, as
  // in the deep sea; whether it held any.
  bool schliesseRoehre(CSimulation & simulation, const std::set<CKoordinate> & weg);
  // Lays one path by the newcomer's kind; false when no draw fitted.
  bool legeWeg(CSimulation & simulation, CBauarbeiter & bauarbeiter, EFehler art);
  // Whether the route's fields fit the kind of path the newcomer lays.
  bool passtRoute(const CMap & map, const ISpieler & spieler, const std::vector<CKoordinate> & route, EFehler art) const;
  // Orders one building of the kind beside the new path; false when none fits or the game refused
  // a hotel at every place beside it (mHotelAbgelehnt then holds why).
  bool bestelle(CSimulation & simulation, CBauarbeiter & bauarbeiter, EArt art, CAblehnungsZaehler & zaehler);
  std::size_t ziehe(std::size_t anzahl) { return zieheAus(mZufall, anzahl); }
  // Of the hotel types, the index of the one the campaign's newcomer takes.
  std::size_t zieheHotel(const std::vector<const CGebaeudeTyp *> & typen);

  // Of the campaign's newcomer: the orders after the first three, the money he keeps back, his own ways.
  static constexpr std::size_t ckWeitereHoechstens = 7;
  static constexpr long ckRuecklage = 12000;
  static constexpr int ckEigeneWegeHoechstens = 4;
  // How long he waits for a new tube to drain, in steps (a locked one takes a few hundred).
  static constexpr std::uint32_t ckWartenHoechstens = 3000;

  std::mt19937 mZufall;
  EFehler mFehler;
  bool mAmNetz = false;
  int mPlaetze = 0, mPlaetzeBaubar = 0, mPlaetzeErreichbar = 0; // of the hotel's places, summed over the types tried
  std::string mErsterGrund;           // "<type> (c,r): <reason>" of the first place the order's check refused
  std::set<CKoordinate> mBueroNetz;   // the footpath fields guests walk to from the office, at the start
  std::set<CKoordinate> mBueroFelder; // the fields of the player's offices, which guests walk through
  std::set<CKoordinate> mNeuerWeg;    // the fields the newcomer's last path laid
  std::vector<std::string> mWege;     // "(c,r)-(c,r)" of each path laid, with its lock and when it dried
  CKoordinate mWegEnde;               // the far end of the last path laid
  std::set<CKoordinate> mWartenderWeg; // the campaign newcomer's new tube while it drains
  bool mWegNass = false;              // his last way was laid full of water
  bool mWegBereit = false;            // the tutorial newcomer's path is laid; he orders once it is dry
  std::uint32_t mWartenSeit = 0;      // the step his waiting tube was laid
  int mEigeneWege = 0;                // ways the campaign's newcomer laid for want of a place
  std::map<int, int> mHotelsJeKlasse; // the hotels he ordered, by comfort class
  int mWegVersuche = 0;               // paths laid for want of a hotel place beside the last
  bool mHotelBestellt = false;
  std::string mHotelTyp;
  CKoordinate mHotelFeld;
  std::uint32_t mHotelSchritt = 0;
  std::string mHotelAbgelehnt;        // "<type> (c,r): <reason>" of a hotel order the game refused
  long mGemeldetSchritt = -1;         // the step of the first word that the hotel is unreachable
  std::vector<std::string> mWeitere;  // "<type> (c,r)" of the restaurant and the attraction
  std::vector<EArt> mOffen{EArt::Restaurant, EArt::Attraktion};
  std::uint32_t mNaechsterVersuch = 0;
  bool mAufgegeben = false;           // no path or hotel fitted
};
