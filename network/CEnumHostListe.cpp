#include "network/CEnumHostListe.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <algorithm>

namespace
{
// Whether the numeric IPv4 address is one of this machine's: a loopback address or the address of
// one of its interfaces.
bool istAdresseDiesesRechners(const std::string & host)
{
  in_addr adresse{};
  if (inet_pton(AF_INET, host.c_str(), &adresse) != 1)
    return false;
  if ((ntohl(adresse.s_addr) >> 24) == 127)
    return true;
  ifaddrs * liste = nullptr;
  if (getifaddrs(&liste) != 0)
    return false;
  bool gefunden = false;
  for (const ifaddrs * a = liste; a != nullptr && !gefunden; a = a->ifa_next)
    if (a->ifa_addr != nullptr && a->ifa_addr->sa_family == AF_INET)
      gefunden = reinterpret_cast<const sockaddr_in *>(a->ifa_addr)->sin_addr.s_addr == adresse.s_addr;
  freeifaddrs(liste);
  return gefunden;
}
} // namespace

void CEnumHostListe::fuegeZu(const CEnumHost & host)
{
  if (const std::size_t da = finde(host); da < mEintraege.size())
  {
    // The same game answering again: what changed since (a seat taken, the open seats given to the
    // computer) replaces what the list showed, or a game that closed would still read as open.
    const CEnumHost & alt = *mEintraege[da];
    if (alt.getAnzahlSpieler() == host.getAnzahlSpieler() && alt.getMaxAnzahlSpieler() == host.getMaxAnzahlSpieler() &&
        alt.getServername() == host.getServername() && alt.getSzenarioName() == host.getSzenarioName())
      return;
    mEintraege[da] = std::make_unique<CEnumHost>(host);
    mVeraenderung.feuern(*this);
    return;
  }
  auto stelle = std::lower_bound(mEintraege.begin(), mEintraege.end(), host,
                                 [](const std::unique_ptr<CEnumHost> & eintrag, const CEnumHost & neu) { return *eintrag < neu; });
  mEintraege.insert(stelle, std::make_unique<CEnumHost>(host));
  mVeraenderung.feuern(*this);
}

bool CEnumHostListe::existiert(const CEnumHost & host) const { return finde(host) < mEintraege.size(); }

std::size_t CEnumHostListe::finde(const CEnumHost & host) const
{
  const auto stelle = [this](TEintraege::const_iterator eintrag) { return static_cast<std::size_t>(eintrag - mEintraege.begin()); };
  const std::string url = host.getUrl();
  const auto gleicheUrl = std::find_if(mEintraege.begin(), mEintraege.end(),
                                       [&url](const std::unique_ptr<CEnumHost> & eintrag) { return eintrag->getUrl() == url; });
  if (gleicheUrl != mEintraege.end())
    return stelle(gleicheUrl);
  // A game on this machine answers a search on the loopback and one to the whole network, from two
  // of its addresses: one game, and the port tells it. Games of other machines share a port (the
  // game's own), so only this machine's addresses count as one.
  const std::string port = host.getPort();
  if (port.empty() || !istAdresseDiesesRechners(host.getHost()))
    return mEintraege.size();
  return stelle(std::find_if(mEintraege.begin(), mEintraege.end(), [&port](const std::unique_ptr<CEnumHost> & eintrag) {
    return eintrag->getPort() == port && istAdresseDiesesRechners(eintrag->getHost());
  }));
}

void CEnumHostListe::entferneAlle()
{
  mEintraege.clear();
  mVeraenderung.feuern(*this);
}
