#include "simulation/core/CBefehlAlsText.h"

#include "foundation/CLog.h"

#include <istream>
#include <ostream>

CBefehlAlsText::CBefehlAlsText(const std::string & text) { setText(text); }

bool CBefehlAlsText::setText(const std::string & text)
{
  if (text.find(mcEnde) != std::string::npos)
  {
    CLog::fehler("Befehlstext mit '>' verworfen, er kaeme verkuerzt an: \"" + text + "\"");
    return false;
  }
  mText = text;
  return true;
}

std::ostream & operator<<(std::ostream & aus, const CBefehlAlsText & befehl)
{
  // The stream's width and fill apply to the text, not to the marks.
  aus.put(CBefehlAlsText::mcAnfang);
  aus << befehl.getText();
  return aus.put(CBefehlAlsText::mcEnde);
}

std::istream & operator>>(std::istream & ein, CBefehlAlsText & befehl)
{
  // Blanks between entries are skipped even on a stream that keeps them, so they never count as
  // a wrong opening.
  char anfang = 0;
  if (!(ein >> std::ws).get(anfang))
  {
    // The end of a list: nothing to report.
    ein >> std::skipws;
    befehl.mText.clear();
    return ein;
  }
  char zeichen = 0;
  std::string text;
  ein >> std::noskipws;
  bool abgeschlossen = false;
  while (ein >> zeichen)
  {
    if (zeichen == CBefehlAlsText::mcEnde)
    {
      abgeschlossen = true;
      break;
    }
    text += zeichen;
  }
  ein >> std::skipws;
  if (!abgeschlossen)
  {
    CLog::fehler("Befehlstext endet vor seinem '>': \"" + text + "\"");
    ein.setstate(std::ios::failbit);
    befehl.mText.clear();
    return ein;
  }
  if (anfang != CBefehlAlsText::mcAnfang)
  {
    // Taken up to its '>' all the same, so the entries behind it still read.
    CLog::fehler("Befehlstext ohne '<' verworfen: \"" + std::string(1, anfang) + text + "\"");
    befehl.mText.clear();
    return ein;
  }
  befehl.mText = text;
  return ein;
}
