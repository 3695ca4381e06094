/*
 * Holds, computes, reads and writes a guest mixture. Reading fills the class numbers, growths,
 * weekday values and shares, then scales the weekdays to percent and divides each class among the
 * meta types; the growth step and the hotel constructor end in the same computation. Random draws
 * and queries use only the numbers computed last. Shares are stored, and numbers computed, against
 * the global set of meta types, so that set has to be read before a mixture is.
 */
#include "simulation/guests/CUrlauberMixtur.h"

#include "foundation/CDatei.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>

namespace
{
// The position in this table is the index into mAnreiseAnteilProWochenTag, both for reading and
// for writing. Changing the order or spelling changes the meaning of texts already written.
const char * const mcMixturWochenTage[CUrlauberMixtur::mcAnzahlWochenTage] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
const float mcMixturHotelUrlauber = 20.0f;
} // namespace

CUrlauberMixtur::CUrlauberMixtur(std::istream & ein) { ein >> *this; }

// No shares are set here, so the hotel's class is divided evenly among its meta types. With three
// of them each gets 20 / 3 = 6, which makes 18 guests. The weekday values stay 0.
CUrlauberMixtur::CUrlauberMixtur(const IGebaeude & hotel)
{
  switch (hotel.getGebaeudeTyp().getKomfortKlasse())
  {
  case 3:
    mUrlauberKomfort3 = mcMixturHotelUrlauber;
    break;
  case 4:
    mUrlauberKomfort4 = mcMixturHotelUrlauber;
    break;
  case 5:
    mUrlauberKomfort5 = mcMixturHotelUrlauber;
    break;
  // Any other comfort class leaves all three class numbers at 0, and the mixture then brings no
  // guests.
  default:
    break;
  }
  berechne();
}

// The lookup goes by name, as meta types are ordered by name only. The result can be negative, for
// instance -1 for a meta type outside the classes 3 to 5, so callers have to test for <= 0 and not
// for 0.
std::int32_t CUrlauberMixtur::getAnzahl(const CUrlauberMetaTyp * metaTyp) const
{
  if (metaTyp == nullptr)
    return 0;
  auto eintrag = mUrlauberMetaTyp2Anzahl.find(*metaTyp);
  return eintrag == mUrlauberMetaTyp2Anzahl.end() ? 0 : eintrag->second;
}

float CUrlauberMixtur::getProzentAmWochenTag(int wochenTag) const
{
  if (wochenTag < 0 || wochenTag >= mcAnzahlWochenTage)
    return 0.0f;
  return mAnreiseAnteilProWochenTag[static_cast<std::size_t>(wochenTag)];
}

const CUrlauberMetaTyp * CUrlauberMixtur::getSemiZufaelligenMetaTyp() const
{
  std::int64_t summe = 0;
  for (const auto & [metaTyp, anzahl] : mUrlauberMetaTyp2Anzahl)
    summe += anzahl;
  // Drawn before the sum is tested, so each call uses up exactly one number of the simulation's
  // random sequence, even when it returns null.
  const int zufall = getNaechsterZufallSimu("CUrlauberMixtur::getSemiZufaelligenMetaTyp");
  if (summe <= 0)
  {
    CLog::fehler("Urlaubermixtur ohne Urlauber: es laesst sich kein Metatyp ziehen");
    return nullptr;
  }
  // Picks by running total. With the numbers 15, 7 and 7 the sum is 29; a random number of 50
  // gives 50 % 29 = 21, the totals run 15, 22, and the second meta type is taken.
  const std::int64_t ziel = zufall % summe;
  std::int64_t laufend = 0;
  for (const auto & [metaTyp, anzahl] : mUrlauberMetaTyp2Anzahl)
  {
    laufend += anzahl;
    // The pointer refers to a key in this mixture's own map, so it must not be used after the
    // mixture is gone.
    if (laufend > ziel)
      return &metaTyp;
  }
  return nullptr;
}

CUrlauberMixtur CUrlauberMixtur::werteUrlauberWachstumAus()
{
  // The copy brings the shares along, so the new guests divide as the mixture does: a growth of 10
  // with a share of 50 percent gives 5 guests of that meta type.
  CUrlauberMixtur zuwachs(*this);
  zuwachs.mUrlauberKomfort3 = mUrlauberKomfort3Wachstum;
  zuwachs.mUrlauberKomfort4 = mUrlauberKomfort4Wachstum;
  zuwachs.mUrlauberKomfort5 = mUrlauberKomfort5Wachstum;
  // Needed because the copied numbers still describe the whole mixture; without it all present
  // guests would be handed out again as growth.
  zuwachs.berechne();
  // Each class stops at the limit: 9,950 with a growth of 100 becomes 10,000. The numbers per meta
  // type follow only with the berechne() below.
  mUrlauberKomfort3 = std::min(mUrlauberKomfort3 + mUrlauberKomfort3Wachstum, mcMaxUrlauberJeKlasse);
  mUrlauberKomfort4 = std::min(mUrlauberKomfort4 + mUrlauberKomfort4Wachstum, mcMaxUrlauberJeKlasse);
  mUrlauberKomfort5 = std::min(mUrlauberKomfort5 + mUrlauberKomfort5Wachstum, mcMaxUrlauberJeKlasse);
  berechne();
  return zuwachs;
}

bool CUrlauberMixtur::operator==(const CUrlauberMixtur & andere) const
{
  if (mUrlauberKomfort3 != andere.mUrlauberKomfort3 || mUrlauberKomfort4 != andere.mUrlauberKomfort4 ||
      mUrlauberKomfort5 != andere.mUrlauberKomfort5 || mUrlauberKomfort3Wachstum != andere.mUrlauberKomfort3Wachstum ||
      mUrlauberKomfort4Wachstum != andere.mUrlauberKomfort4Wachstum ||
      mUrlauberKomfort5Wachstum != andere.mUrlauberKomfort5Wachstum)
    return false;
  // Equal sizes are what lets the loops below advance both iterators while testing only the first
  // for its end.
  if (mUrlauberMetaTyp2Anteil.size() != andere.mUrlauberMetaTyp2Anteil.size() ||
      mUrlauberMetaTyp2Anzahl.size() != andere.mUrlauberMetaTyp2Anzahl.size())
    return false;
  for (auto a = mUrlauberMetaTyp2Anteil.begin(), b = andere.mUrlauberMetaTyp2Anteil.begin();
       a != mUrlauberMetaTyp2Anteil.end(); ++a, ++b)
    if (a->first.getName() != b->first.getName() || a->second != b->second)
      return false;
  for (auto a = mUrlauberMetaTyp2Anzahl.begin(), b = andere.mUrlauberMetaTyp2Anzahl.begin();
       a != mUrlauberMetaTyp2Anzahl.end(); ++a, ++b)
    if (a->first.getName() != b->first.getName() || a->second != b->second)
      return false;
  return true;
}

bool CUrlauberMixtur::berechneAnreiseAnteilProWochenTag()
{
  float summe = 0.0f;
  for (float wert : mAnreiseAnteilProWochenTag)
    summe += wert;
  // Written as two negated comparisons so that a sum that is not a number also ends here, as it is
  // neither above nor below 0.
  if (!(summe > 0.0f) && !(summe < 0.0f))
    return false;
  // Shares written as percent (six digits each) add up to 100 but for their last digits: scaled again
  // on every reading they would drift (50 becomes 49.9999), and a mixture read back from a save would
  // not be the one written.
  if (std::fabs(summe - 100.0f) < 1e-3f)
    return true;
  // Values in any unit become percent: 1, 1 and 2 add up to 4, the factor is 25, and they turn
  // into 25, 25 and 50.
  for (float & wert : mAnreiseAnteilProWochenTag)
    wert = (100.0f / summe) * wert;
  return true;
}

float CUrlauberMixtur::getKlassenZahl(int komfortKlasse) const
{
  switch (komfortKlasse)
  {
  case 3:
    return mUrlauberKomfort3;
  case 4:
    return mUrlauberKomfort4;
  case 5:
    return mUrlauberKomfort5;
  default:
    return 0.0f;
  }
}

// Works in three passes: mark all meta types of the set, give those with a share their part, then
// split what is left of each class evenly among the unmarked rest. For a class of 30 with three
// meta types, one at 50 percent, that one gets 15 and the others (30 - 15) / 2 = 7 each; the guest
// lost to rounding is not handed out.
void CUrlauberMixtur::berechneUrlauberMetaTyp2Anzahl()
{
  // Index 3 to 5: the comfort classes.
  std::array<int, 6> klassenAnzahl{};
  std::array<std::int64_t, 6> klassenSumme{};
  // Guards each access to the two arrays, since a meta type's last digit can be anything from 0 to
  // 9 and they end at index 5.
  auto istKlasse = [](int klasse) { return klasse >= 3 && klasse <= 5; };

  for (const auto & [name, metaTyp] : CUrlauberMetaTyp::getMap())
  {
    // -1 means not yet computed. It also wipes the numbers of an earlier run; left in place, they
    // would count as done in the last pass and never change again.
    mUrlauberMetaTyp2Anzahl[*metaTyp] = -1;
    if (istKlasse(metaTyp->getKomfortKlasse()))
      ++klassenAnzahl[static_cast<std::size_t>(metaTyp->getKomfortKlasse())];
  }
  for (const auto & [metaTyp, anteil] : mUrlauberMetaTyp2Anteil)
  {
    const int klasse = metaTyp.getKomfortKlasse();
    if (!istKlasse(klasse))
      continue;
    // Rounds down: 25 guests at 50 percent give 12. A share of 0 counts as a share too, so its
    // meta type gets 0 and takes no part in the split of the rest.
    const auto anzahl = static_cast<std::int32_t>(static_cast<double>(getKlassenZahl(klasse)) *
                                                  static_cast<double>(anteil) / 100.0);
    mUrlauberMetaTyp2Anzahl[metaTyp] = anzahl;
    klassenSumme[static_cast<std::size_t>(klasse)] += anzahl;
    --klassenAnzahl[static_cast<std::size_t>(klasse)];
  }
  for (auto & [metaTyp, anzahl] : mUrlauberMetaTyp2Anzahl)
  {
    const int klasse = metaTyp.getKomfortKlasse();
    if (anzahl >= 0 || !istKlasse(klasse))
      continue;
    const int ohneAnteil = klassenAnzahl[static_cast<std::size_t>(klasse)];
    if (ohneAnteil <= 0)
      continue;
    // The class number loses its fraction before the subtraction, so a number that has grown to
    // 30.7 hands out 30 guests.
    const auto rest = static_cast<std::int64_t>(getKlassenZahl(klasse)) - klassenSumme[static_cast<std::size_t>(klasse)];
    anzahl = static_cast<std::int32_t>(rest / ohneAnteil);
  }
}

// The result of the weekday step is ignored here; operator>> calls both steps itself because it
// logs that result.
void CUrlauberMixtur::berechne()
{
  berechneAnreiseAnteilProWochenTag();
  berechneUrlauberMetaTyp2Anzahl();
}

void CUrlauberMixtur::leseFlugtage(std::istream & ein)
{
  // Without its brace the days would be read as the mixture's own entries, and its closing brace
  // would end the mixture early: another game.
  leseGanzeKlammerListe(ein, "Urlaubermixtur: die Flugtage", [&]() {
    std::string tag;
    if (!(ein >> tag))
      return false;
    int i = 0;
    // Ends with i at 7 when the word is no weekday name. The comparison is exact, so "mo" is not
    // found.
    while (i < mcAnzahlWochenTage && tag != mcMixturWochenTage[i])
      ++i;
    if (i < mcAnzahlWochenTage)
      return leseZahlImBereich(ein, mAnreiseAnteilProWochenTag[static_cast<std::size_t>(i)], 0.0f, mcMaxFlugtagAnteil,
                               std::string("Urlaubermixtur: der Flugtag ") + mcMixturWochenTage[i]);
    // Its share is read and dropped: taken as the next day's name it would hide that day.
    float anteil = 0.0f;
    meldeEintragsFehler(ein, "Urlaubermixtur: den Flugtag \"" + tag.substr(0, 40) + "\" gibt es nicht");
    return leseZahlImBereich(ein, anteil, 0.0f, mcMaxFlugtagAnteil, "Urlaubermixtur: der Flugtag " + tag.substr(0, 40));
  });
}

// Nothing is reset first: an entry the text does not name keeps the value m already has.
std::istream & operator>>(std::istream & ein, CUrlauberMixtur & m)
{
  // A bracket lost or doubled would read the mixture's entries into the next part of the text, or
  // that part into the mixture: named with its line.
  leseGanzeKlammerListe(ein, "die Urlaubermixtur", [&]() {
    std::string schluessel;
    if (!(ein >> schluessel))
      return false;
    const std::string was = "Urlaubermixtur: " + schluessel.substr(0, 40);
    const std::pair<const char *, float *> klassen[] = {
      {"UrlauberKomfort3", &m.mUrlauberKomfort3}, {"UrlauberKomfort4", &m.mUrlauberKomfort4},
      {"UrlauberKomfort5", &m.mUrlauberKomfort5}};
    const std::pair<const char *, float *> wachstum[] = {
      {"UrlauberKomfort3Wachstum", &m.mUrlauberKomfort3Wachstum},
      {"UrlauberKomfort4Wachstum", &m.mUrlauberKomfort4Wachstum},
      {"UrlauberKomfort5Wachstum", &m.mUrlauberKomfort5Wachstum}};
    const auto finde = [&](const auto & liste) -> float * {
      for (const auto & [name, feld] : liste)
        if (schluessel == name)
          return feld;
      return nullptr;
    };
    // The fixed keys are tried first; any other word is taken for a meta type name followed by its
    // share.
    if (float * feld = finde(klassen))
      leseZahlImBereich(ein, *feld, 0.0f, CUrlauberMixtur::mcMaxUrlauberJeKlasse, was);
    else if (float * zuwachs = finde(wachstum))
      leseZahlImBereich(ein, *zuwachs, 0.0f, CUrlauberMixtur::mcMaxWachstumJeWoche, was);
    else if (schluessel == "Flugtage")
      m.leseFlugtage(ein);
    else
    {
      // A share of its class, in percent.
      float anteil = 0.0f;
      // The number is read before the name is looked up, so that the value of an unknown name is
      // consumed and not taken for the next key.
      if (!leseZahlImBereich(ein, anteil, 0.0f, 100.0f, was))
        return false;
      if (CUrlauberMetaTyp::existiertExemplar(schluessel))
        m.mUrlauberMetaTyp2Anteil[CUrlauberMetaTyp::getExemplar(schluessel)] = anteil;
      else if (CUrlauberMetaTyp::getMap().empty())
        // Read before the meta types were: every share would be lost, not only a misspelt one. That
        // is no fault of the file.
        CLog::fehler("Urlaubermixtur: Metatyp \"" + schluessel.substr(0, 80) +
                     "\" unbekannt, da noch keine Urlauber-Metatypen gelesen sind; sein Anteil bleibt unbeachtet");
      else
        meldeEintragsFehler(ein, "Urlaubermixtur: den Metatyp \"" + schluessel.substr(0, 80) + "\" gibt es nicht in " +
                                   CDatei::anzeigeName(CUrlauberMetaTyp::getDateiName()) + "; sein Anteil bleibt unbeachtet");
    }
    return static_cast<bool>(ein);
  });
  const bool hatUrlauber = m.mUrlauberKomfort3 > 0.0f || m.mUrlauberKomfort4 > 0.0f || m.mUrlauberKomfort5 > 0.0f;
  // The scaling must stay the left operand: behind hatUrlauber it would be skipped for a mixture
  // without guests, which may still gain some through growth.
  if (!m.berechneAnreiseAnteilProWochenTag() && hatUrlauber)
    CLog::fehler("Urlaubermixtur: die Flugtage ergeben zusammen 0; an keinem Tag reisen Urlauber an");
  m.berechneUrlauberMetaTyp2Anzahl();
  return ein;
}

// Writes the keys that operator>> understands. The numbers per meta type are left out because
// reading computes them again from the class numbers and shares.
std::ostream & operator<<(std::ostream & aus, const CUrlauberMixtur & m)
{
  auto zahl = [](float wert) { return static_cast<double>(wert); };
  aus << "{ " << "UrlauberKomfort3 " << zahl(m.mUrlauberKomfort3) << " " << "UrlauberKomfort4 "
      << zahl(m.mUrlauberKomfort4) << " " << "UrlauberKomfort5 " << zahl(m.mUrlauberKomfort5) << " "
      << "UrlauberKomfort3Wachstum " << zahl(m.mUrlauberKomfort3Wachstum) << " " << "UrlauberKomfort4Wachstum "
      << zahl(m.mUrlauberKomfort4Wachstum) << " " << "UrlauberKomfort5Wachstum " << zahl(m.mUrlauberKomfort5Wachstum)
      << " " << "Flugtage " << "{ ";
  for (int i = 0; i < CUrlauberMixtur::mcAnzahlWochenTage; ++i)
    aus << mcMixturWochenTage[i] << " " << zahl(m.mAnreiseAnteilProWochenTag[static_cast<std::size_t>(i)]) << " ";
  aus << "} ";
  for (const auto & [metaTyp, anteil] : m.mUrlauberMetaTyp2Anteil)
    aus << metaTyp.getName() << " " << zahl(anteil) << " ";
  return aus << "} ";
}
