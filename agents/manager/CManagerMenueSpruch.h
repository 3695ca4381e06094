#pragma once

#include "agents/TessmarAPI.h"
#include "agents/office/AAgentenUnterMenue.h"

class CTextFeld;

// Tab 3 of the manager's menu: the manager's saying, one translated text read at each opening.
class TESSMAR_API CManagerMenueSpruch : public AAgentenUnterMenue
{
public:
  explicit CManagerMenueSpruch(const CViewRechteck & rechteck);
  ~CManagerMenueSpruch() override;

  CTextFeld * getSpruch() const { return mpSpruch; }

private:
  CTextFeld * mpSpruch = nullptr; // a child of the page
};
