#include "network/CEnumHostListe.h"

#include <algorithm>

void CEnumHostListe::fuegeZu(const CEnumHost & host)
{
  if (existiert(host))
    return;
  auto stelle = std::lower_bound(mEintraege.begin(), mEintraege.end(), host,
                                 [](const std::unique_ptr<CEnumHost> & eintrag, const CEnumHost & neu) { return *eintrag < neu; });
  mEintraege.insert(stelle, std::make_unique<CEnumHost>(host));
  mVeraenderung.feuern(*this);
}

bool CEnumHostListe::existiert(const CEnumHost & host) const
{
  const std::string url = host.getUrl();
  return std::any_of(mEintraege.begin(), mEintraege.end(),
                     [&url](const std::unique_ptr<CEnumHost> & eintrag) { return eintrag->getUrl() == url; });
}

void CEnumHostListe::entferneAlle()
{
  mEintraege.clear();
  mVeraenderung.feuern(*this);
}
