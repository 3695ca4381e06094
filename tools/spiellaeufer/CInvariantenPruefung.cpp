/*
 * Compares the running game with what the last check saw and with what its own books say, and
 * prints each new breach. beginne must come first, as it fills mKonten; without it the money check
 * has nothing to go through. pruefe looks at guests, beds, building sites, the world check and
 * accounts in that order. Durations start at the first check that saw a guest or site unchanged,
 * so they are only as fine as the checks are frequent. Keys in mGemeldet are not removed, so a
 * breach that ends and returns stays silent.
 */
#include "tools/spiellaeufer/CInvariantenPruefung.h"

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CWeltPruefung.h"
#include "simulation/core/CZeit.h"
#include "simulation/guests/AUrlauberZustand.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/map/CBauFlaecheSpieler.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/players/ASpieler.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBauarbeiterID.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <algorithm>
#include <iostream>
#include <locale>
#include <sstream>

namespace
{
// A builder waiting in his player's pool was never set down and stands nowhere.
std::string feldText(const CBauarbeiter & bauarbeiter)
{
  return bauarbeiter.hatAufenthaltsort() ? "auf Feld " + bauarbeiter.getFeldKoordinate().alsString() : "an keinem Ort";
}

constexpr int cGanzesSpiel = 2; // the books' period of the whole game

std::string tage(std::uint32_t schritte)
{
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  // One decimal, with a point in the classic locale: the steps of a day and a half print as "1.5
  // Tage".
  aus.precision(1);
  aus << std::fixed << static_cast<double>(schritte) / CZeit::getSchritteProTag() << " Tage";
  return aus.str();
}
} // namespace

std::string CInvariantenPruefung::getZustandsName(const void * zustand)
{
  // The address tells the state, which relies on each state class handing out one shared instance.
  // A state without a row prints as "?", but its duration is still checked, since pruefe compares
  // the addresses and not the names.
  const std::pair<const void *, const char *> namen[] = {
    {&UZAufDemWegZumEinchecken::getInstanz(), "UZAufDemWegZumEinchecken"},
    {&UZAufDemWegZumFlughafen::getInstanz(), "UZAufDemWegZumFlughafen"},
    {&UZAufDemWegZumHotel::getInstanz(), "UZAufDemWegZumHotel"},
    {&UZAufDemWegZurAttraktion::getInstanz(), "UZAufDemWegZurAttraktion"},
    {&UZHotelSuchen::getInstanz(), "UZHotelSuchen"},
    {&UZImHotel::getInstanz(), "UZImHotel"},
    {&UZInDerAttraktion::getInstanz(), "UZInDerAttraktion"},
    {&UZImBusZurTI::getInstanz(), "UZImBusZurTI"},
    {&UZImBusZumFlughafen::getInstanz(), "UZImBusZumFlughafen"},
    {&UZLeer::getInstanz(), "UZLeer"},
    {&UZWartenAufFlieger::getInstanz(), "UZWartenAufFlieger"},
  };
  for (const auto & [z, name] : namen)
    if (z == zustand)
      return name;
  return "?";
}

void CInvariantenPruefung::melde(const std::string & text)
{
  // Counts and prints on every call; the callers ask mGemeldet first.
  ++mAnzahlVerstoesse;
  std::cout << "Verstoss: " << text << "\n";
}

void CInvariantenPruefung::beginne()
{
  mKonten.clear();
  // The entries follow the order of the player list, and uebernehmeSpieler relies on that.
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    mKonten.push_back({spieler, spieler->getKonto().getSaldo(),
                       spieler->getAngestelltenStatistik().getBilanzSumme(cGanzesSpiel)});
}

void CInvariantenPruefung::uebernehmeSpieler()
{
  // Matches by position: the second base goes to the second player. With fewer players than bases,
  // the rest keep their old pointers, which pruefe skips because they are not in the list.
  std::size_t i = 0;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    if (i < mKonten.size())
      mKonten[i++].spieler = spieler;
}

void CInvariantenPruefung::pruefe(const CSimulation & simulation)
{
  const std::uint32_t jetzt = const_cast<CSimulation &>(simulation).getZeitInSchritten();
  const std::uint32_t spielraum = mcSpielraumInTagen * static_cast<std::uint32_t>(CZeit::getSchritteProTag());

  // Guests: how long each has been in his state and on his field.
  std::map<std::string, SBeobachtung> jetzige;
  // Bookings are counted per whole building, so it does not matter which of its fields a guest's
  // hotel pointer names.
  std::map<const IGebaeude *, int> gebuchte;
  for (const auto & [id, urlauber] : CUrlauber::getAlleUrlauber())
  {
    if (urlauber == nullptr)
      continue;
    if (IGebaeude * hotel = urlauber->getHotelNichtConst())
      ++gebuchte[&hotel->getKompositum()];
    SBeobachtung beobachtung;
    beobachtung.zustand = urlauber->getZustand();
    beobachtung.hatFeld = urlauber->hatAufenthaltsort();
    if (beobachtung.hatFeld)
      beobachtung.feld = urlauber->getFeldKoordinate();
    // A guest seen for the first time starts at now; the lines below carry the older times over if
    // nothing changed. A change there and back between two checks goes unnoticed.
    beobachtung.zustandSeit = beobachtung.feldSeit = jetzt;
    if (auto alt = mUrlauber.find(id); alt != mUrlauber.end())
    {
      if (alt->second.zustand == beobachtung.zustand)
        beobachtung.zustandSeit = alt->second.zustandSeit;
      // Being on no field at two checks running counts as standing still, so a guest without a
      // place is timed too.
      if (alt->second.hatFeld == beobachtung.hatFeld && (!beobachtung.hatFeld || alt->second.feld == beobachtung.feld))
        beobachtung.feldSeit = alt->second.feldSeit;
    }
    // His stay: from his arrival to the end of his vacation (0 before he has checked in).
    const std::uint32_t ankunft = urlauber->getAnkunftsZeit();
    const std::uint32_t ende = urlauber->getUrlaubsEnde();
    // The comparison keeps the unsigned difference from wrapping round. Arrival 1000 and end 5000
    // allow 4000 steps plus the margin; arrival 1000 and end 0 allow the margin alone.
    const std::uint32_t erlaubt = (ende > ankunft ? ende - ankunft : 0) + spielraum;
    const std::string zustand = getZustandsName(beobachtung.zustand);
    const std::string feld = beobachtung.hatFeld ? beobachtung.feld.alsString() : std::string("(kein Feld)");
    std::string wer = "Urlauber " + id + " (" + urlauber->getTypNamen();
    if (const IGebaeude * ziel = urlauber->getAktuellesZielGebaeude())
      wer += ", Ziel " + ziel->getGebaeudeTyp().getName() + " " + ziel->getKoordinate().alsString();
    if (urlauber->istWartendWeilWegNichtGefunden())
      wer += ", findet keinen Weg";
    wer += ")";
    // The insert must stay to the right of the duration test, or guests without a breach would be
    // marked as reported. Both guest checks share one key, so a guest who fails both is named here
    // only.
    if (jetzt - beobachtung.zustandSeit > erlaubt && mGemeldet.insert("Urlauber " + id).second)
      melde(wer + " ist seit " + tage(jetzt - beobachtung.zustandSeit) + " im Zustand " + zustand + " auf Feld " +
            feld + " (Aufenthalt " + tage(erlaubt - spielraum) + ")");
    // Catches the guest whose state keeps changing while he does not leave his field.
    if (jetzt - beobachtung.feldSeit > erlaubt && mGemeldet.insert("Urlauber " + id).second)
      melde(wer + " steht seit " + tage(jetzt - beobachtung.feldSeit) + " auf Feld " + feld + " im Zustand " +
            zustand + " (Aufenthalt " + tage(erlaubt - spielraum) + ")");
    jetzige.emplace(id, beobachtung);
  }
  // The new map holds only guests met in this round, so the swap also forgets those who have gone.
  mUrlauber.swap(jetzige);

  // Beds: each hotel's occupancy is the number of guests on the island who hold it. A building of
  // several fields is in the factory's list once per field.
  std::set<const IGebaeude *> gesehen;
  for (CGebaeude * teil : const_cast<CSimulation &>(simulation).getGebaeudeFabrik().getProduktListe())
  {
    IGebaeude & hotel = teil->getKompositum();
    // insert comes first in the test, so a building's further fields fall out at once. A hotel
    // with an open building site is not checked for beds.
    if (!gesehen.insert(&hotel).second || !hotel.getGebaeudeTyp().istHotel() ||
        CBaustelle::getBaustelle(hotel.getKoordinate()) != nullptr)
      continue;
    const int belegt = hotel.getAuslastung();
    const int gaeste = gebuchte.count(&hotel) != 0 ? gebuchte[&hotel] : 0;
    // Taken out only after its count was read; what remains after the loop was matched with no
    // standing hotel.
    gebuchte.erase(&hotel);
    if (belegt != gaeste && mGemeldet.insert("Hotel " + hotel.getKoordinate().alsString()).second)
    {
      std::ostringstream aus;
      aus.imbue(std::locale::classic());
      aus << "Hotel " << hotel.getGebaeudeTyp().getName() << " auf Feld " << hotel.getKoordinate().alsString()
          << " hat " << belegt << " Betten belegt, aber " << gaeste << " Urlauber auf der Insel mit diesem Hotel";
      melde(aus.str());
    }
  }
  // The key is the bare address, so two such hotels are reported separately.
  for (const auto & [hotel, anzahl] : gebuchte)
    if (mGemeldet.insert("HotelWeg " + std::to_string(reinterpret_cast<std::uintptr_t>(hotel))).second)
      melde(std::to_string(anzahl) + " Urlauber halten ein Hotel, das nicht mehr steht");

  pruefeBaustellen(simulation, jetzt);

  // The world agrees with itself as a loaded save must: a game that drifts into a state the loader
  // would refuse is caught the day it does. Each finding once.
  for (const std::string & befund : CWeltPruefung::pruefe(const_cast<CSimulation &>(simulation), 10))
    if (mGemeldet.insert("Welt " + befund).second)
      melde("Welt: " + befund);

  // Money: the account moves only by what the books record.
  for (const SKonto & konto : mKonten)
  {
    const auto & liste = ASpieler::getSpielerListe();
    // The stored pointer may belong to a player who is no longer there, so it is looked up in the
    // list before it is used.
    if (std::find(liste.begin(), liste.end(), konto.spieler) == liste.end())
      continue;
    ISpieler & spieler = *const_cast<ISpieler *>(konto.spieler);
    const long long saldo = spieler.getKonto().getSaldo();
    const long long bilanz = spieler.getAngestelltenStatistik().getBilanzSumme(cGanzesSpiel);
    // Only the change in the books since beginne counts. With 10000 in the account and books at
    // 2000 then, books at 2500 now call for 10500; a balance of 10400 is a breach.
    const long long erwartet = konto.saldo + (bilanz - konto.bilanz);
    if (saldo != erwartet && mGemeldet.insert("Geld " + spieler.getNamen()).second)
    {
      std::ostringstream aus;
      aus.imbue(std::locale::classic());
      aus << "Spieler " << spieler.getNamen() << " hat " << saldo << " Geld, seine Buecher ergeben " << erwartet
          << " (Anfang " << konto.saldo << ", gebucht " << (bilanz - konto.bilanz) << ")";
      melde(aus.str());
    }
  }
}

void CInvariantenPruefung::pruefeBaustellen(const CSimulation & simulation, std::uint32_t jetzt)
{
  const std::uint32_t tag = static_cast<std::uint32_t>(CZeit::getSchritteProTag());
  std::vector<CBauarbeiter *> bauarbeiter;
  // Dismissed builders are left out, so they can neither excuse a waiting site nor be blamed for
  // it.
  for (CBauarbeiter * b : const_cast<CSimulation &>(simulation).getBauarbeiterFabrik().getProduktListe())
    if (b != nullptr && !b->istEntlassen())
      bauarbeiter.push_back(b);
  std::map<std::string, SBaustelle> jetzige;
  for (CBaustelle * baustelle : CBaustelle::getBaustellenListe())
  {
    if (baustelle == nullptr || baustelle->getBesitzer() == nullptr)
      continue;
    const std::string id = baustelle->getObjektID().getText();
    SBaustelle beobachtung{baustelle->getFortschritt(), jetzt};
    // Any change in progress, up or down, restarts the clock; only an equal value keeps the older
    // time.
    if (auto alt = mBaustellen.find(id); alt != mBaustellen.end() && alt->second.fortschritt == beobachtung.fortschritt)
      beobachtung.seit = alt->second.seit;
    // Stored before the continue below: otherwise a site not yet overdue would be forgotten, start
    // anew at each check and not become overdue at all.
    jetzige.emplace(id, beobachtung);
    // Exactly one day is still allowed. With one check a day, a site first seen on day 1 passes on
    // day 2 and can be reported on day 3.
    if (jetzt - beobachtung.seit <= tag)
      continue;
    const ISpieler * besitzer = baustelle->getBesitzer();
    const CBauarbeiter * haelt = nullptr;
    const CBauarbeiter * wartet = nullptr;
    for (const CBauarbeiter * b : bauarbeiter)
    {
      if (b->getArbeitgeberConst() != besitzer)
        continue;
      // Whoever holds this site goes before whoever waits. A builder with another site or a
      // demolition job is busy and counts as neither.
      if (b->hatBaustelle() && &b->getBaustelle() == baustelle)
        haelt = b;
      else if (b->istAmWarten() && !b->hatBaustelle() && !b->hatAbrissstelle())
        wartet = b;
    }
    // A holder who finds no way has named his reason, so the site may wait, even if a colleague is
    // idle.
    if (haelt != nullptr && haelt->findetKeinenWegZurBaustelle())
      continue;
    // Stays empty when nobody holds the site and no builder of the owner is waiting: they are busy
    // elsewhere or he has none, and that is no breach.
    std::string grund;
    if (haelt != nullptr)
      grund = "Bauarbeiter " + haelt->getBauarbeiterID().getText() + " haelt sie im Zustand " +
              haelt->getZustandsBeschreibung() + " " + feldText(*haelt) +
              " ohne Fortschritt und ohne Grund";
    else if (wartet != nullptr)
      grund = "niemand baut daran, und Bauarbeiter " + wartet->getBauarbeiterID().getText() +
              " wartet auf Auftraege " + feldText(*wartet);
    // One line per site, even if it moves on and stalls again later. A site without a building
    // type is named "?".
    if (!grund.empty() && mGemeldet.insert("Baustelle " + id).second)
      melde("Baustelle " +
            (baustelle->getGebaeudeTyp() != nullptr ? baustelle->getGebaeudeTyp()->getName() : std::string("?")) +
            " auf Feld " + baustelle->getBauFlaeche().getFeldKoordinate().alsString() + " von " +
            besitzer->getNamen() + " wartet seit " + tage(jetzt - beobachtung.seit) + ": " + grund);
  }
  // Sites that are finished or gone are not in the new map and drop out here.
  mBaustellen.swap(jetzige);
}
