#include "simulation/guests/CUrlauberMetaTyp.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/ZufallSimu.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

CUrlauberMetaTyp::TMap & CUrlauberMetaTyp::exemplare()
{
  static TMap karte;
  return karte;
}

int CUrlauberMetaTyp::leseUrlauberMetaTypenEin(std::istream & ein)
{
  int angenommen = 0;
  CZeilenZaehler zeilen;
  leseKlammerListe(ein, [&]() {
    auto metaTyp = std::unique_ptr<CUrlauberMetaTyp>(new CUrlauberMetaTyp);
    metaTyp->mZeile = zeilen.zeile(ein);
    if (!(ein >> *metaTyp))
    {
      CLog::fehler("Urlauber-Metatypen: Eintrag " + metaTyp->mName + " unvollstaendig; das Lesen endet hier");
      return false;
    }
    if (metaTyp->mUrlauberTypNamen.empty())
    {
      CLog::fehler("Urlauber-Metatyp " + metaTyp->mName + " nennt keinen Urlaubertyp und wird nicht aufgenommen");
      return true;
    }
    TMap & karte = exemplare();
    auto eintrag = karte.find(metaTyp->mName);
    if (eintrag != karte.end())
    {
      delete eintrag->second;
      eintrag->second = metaTyp.release();
    }
    else
    {
      const std::string name = metaTyp->mName;
      karte.emplace(name, metaTyp.release());
    }
    ++angenommen;
    return true;
  });
  return angenommen;
}

int CUrlauberMetaTyp::leseUrlauberMetaTypenDatei()
{
  const CDateiName name("%Data%UrlauberMetaTypen.dat");
  CDatei datei(name);
  if (!datei.is_open())
  {
    CLog::fehler("Urlauber-Metatypen: " + CDatei::zustandsText(name.getName()));
    return 0;
  }
  dateiName() = name.getName();
  const CLeseQuelle quelle(name.getName(), "UrlauberMetaTypen");
  return leseUrlauberMetaTypenEin(datei);
}

std::string & CUrlauberMetaTyp::dateiName()
{
  static std::string name = "UrlauberMetaTypen";
  return name;
}

void CUrlauberMetaTyp::entferneUnbekannteUrlauberTypen(const std::function<bool(const std::string &)> & gibtEs)
{
  for (auto & [name, metaTyp] : exemplare())
    metaTyp->mUrlauberTypNamen.remove_if([&, &metaName = name, &zeile = metaTyp->mZeile](const std::string & typ) {
      if (gibtEs(typ))
        return false;
      CLog::fehler("Datei " + dateiName() + ": Block " + metaName +
                   (zeile > 0 ? ", Zeile " + std::to_string(zeile) : std::string()) + ": den Urlaubertyp \"" + typ +
                   "\" gibt es nicht; er wird nicht gewaehlt");
      return true;
    });
}

void CUrlauberMetaTyp::loechsAlleMataTypen()
{
  for (auto & [name, metaTyp] : exemplare())
    delete metaTyp;
  exemplare().clear();
}

const CUrlauberMetaTyp & CUrlauberMetaTyp::getNullMetaTyp()
{
  static const CUrlauberMetaTyp nullMetaTyp;
  return nullMetaTyp;
}

const CUrlauberMetaTyp & CUrlauberMetaTyp::getExemplar(const std::string & name)
{
  auto eintrag = exemplare().find(name);
  if (eintrag != exemplare().end())
    return *eintrag->second;
  CLog::fehler("Urlauber-Metatyp \"" + name + "\" gibt es nicht");
  return getNullMetaTyp();
}

const CUrlauberMetaTyp * CUrlauberMetaTyp::getMetaTyp(const std::string & typName)
{
  for (const auto & [name, metaTyp] : exemplare())
    for (const std::string & typ : metaTyp->mUrlauberTypNamen)
      if (typ == typName)
        return metaTyp;
  return nullptr;
}

int CUrlauberMetaTyp::getKomfortKlasse() const
{
  if (mName.empty() || mName.back() < '0' || mName.back() > '9')
    return 0;
  return mName.back() - '0';
}

std::string CUrlauberMetaTyp::getZufaelligenUrlauberTypNamen() const
{
  const int zufall = getNaechsterZufallSimu("CUrlauberMetaTyp::getZufaelligenUrlauberTypNamen");
  const auto anzahl = static_cast<int>(mUrlauberTypNamen.size());
  if (anzahl == 0)
  {
    CLog::fehler("Urlauber-Metatyp \"" + mName + "\" hat keinen Urlaubertyp zur Auswahl");
    return std::string();
  }
  // Counted from the back, as every random choice among list entries of the guests.
  auto position = mUrlauberTypNamen.begin();
  std::advance(position, anzahl - 1 - zufall % anzahl);
  return *position;
}

bool CUrlauberMetaTyp::operator<(const CUrlauberMetaTyp & anderer) const
{
  // std::string compares its bytes as char, which is signed here; names with bytes such as 0xE4
  // must sort the same on every machine.
  const std::size_t n = std::min(mName.size(), anderer.mName.size());
  for (std::size_t i = 0; i < n; ++i)
  {
    const auto a = static_cast<unsigned char>(mName[i]), b = static_cast<unsigned char>(anderer.mName[i]);
    if (a != b)
      return a < b;
  }
  return mName.size() < anderer.mName.size();
}

std::istream & operator>>(std::istream & ein, CUrlauberMetaTyp & metaTyp)
{
  metaTyp.mUrlauberTypNamen.clear();
  if (!(ein >> metaTyp.mName))
    return ein;
  // The comfort class is the name's last digit.
  if (const int klasse = metaTyp.getKomfortKlasse();
      !pruefeLeseBereich(ein, klasse, 0, 5, "Urlauber-Metatyp " + metaTyp.mName + ": die Komfortklasse"))
    return ein;
  const EListenEnde ende = leseKlammerListeAn(ein, metaTyp.mUrlauberTypNamen);
  if (ende != EListenEnde::Geschlossen)
    ein.setstate(std::ios::failbit);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CUrlauberMetaTyp & metaTyp)
{
  aus << metaTyp.getName() << " { ";
  for (const std::string & typ : metaTyp.getUrlauberTypNamen())
    aus << typ << " ";
  return aus << " } ";
}

std::ostream & operator<<(std::ostream & aus, const CUrlauberMetaTyp * metaTyp)
{
  return aus << (metaTyp != nullptr ? metaTyp->getName() : std::string()) << " ";
}

std::istream & operator>>(std::istream & ein, const CUrlauberMetaTyp *& metaTyp)
{
  std::string name;
  if (ein >> name)
    metaTyp = &CUrlauberMetaTyp::getExemplar(name);
  return ein;
}
