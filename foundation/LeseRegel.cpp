#include "foundation/LeseRegel.h"

#include "foundation/CLog.h"

#include <istream>
#include <utility>

namespace
{
const CLeseQuelle *& innersteQuelle()
{
  static const CLeseQuelle * quelle = nullptr;
  return quelle;
}
} // namespace

TLeseRegelBehandler & leseRegelBehandler()
{
  static TLeseRegelBehandler behandler;
  return behandler;
}

void verletzeLeseRegel(std::istream & ein, const std::string & grund)
{
  if (const TLeseRegelBehandler & behandler = leseRegelBehandler())
  {
    behandler(ein, grund);
    ein.setstate(std::ios::failbit);
    return;
  }
  std::string ort = CLeseQuelle::getText();
  if (const std::int64_t zeile = zeileImStrom(ein); zeile > 0)
    ort += (ort.empty() ? "Zeile " : ", Zeile ") + std::to_string(zeile);
  CLog::fehler((ort.empty() ? std::string() : ort + ": ") + grund);
  ein.setstate(std::ios::failbit);
}

bool pruefeLeseBereich(std::istream & ein, long long wert, long long minimum, long long maximum, const std::string & was)
{
  if (wert >= minimum && wert <= maximum)
    return true;
  verletzeLeseRegel(ein, was + " " + std::to_string(wert) + " liegt nicht zwischen " + std::to_string(minimum) +
                           " und " + std::to_string(maximum));
  return false;
}

std::int64_t zeileImStrom(std::istream & ein)
{
  const std::ios::iostate vorher = ein.rdstate();
  ein.clear();
  const std::streampos stelle = ein.tellg();
  std::int64_t zeile = 0;
  if (stelle != std::streampos(-1))
  {
    ein.seekg(0);
    zeile = 1;
    char zeichen = 0;
    for (std::streamoff i = 0; i < std::streamoff(stelle) && ein.get(zeichen); ++i)
      if (zeichen == '\n')
        ++zeile;
    ein.clear();
    ein.seekg(stelle);
  }
  ein.clear(vorher);
  return zeile;
}

CLeseQuelle::CLeseQuelle(std::string datei, std::string block)
  : mDatei(std::move(datei)), mBlock(std::move(block)), mpAeussere(innersteQuelle())
{
  innersteQuelle() = this;
}

CLeseQuelle::~CLeseQuelle() { innersteQuelle() = mpAeussere; }

std::string CLeseQuelle::getText()
{
  const CLeseQuelle * quelle = innersteQuelle();
  if (quelle == nullptr)
    return {};
  return "Datei " + quelle->mDatei + (quelle->mBlock.empty() ? std::string() : ": Block " + quelle->mBlock);
}
