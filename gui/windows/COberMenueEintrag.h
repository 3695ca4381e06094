#pragma once

class AAngestelltenOberMenue;
class CAngestellter;
class CHintergrundGrafikDekorierer;

// One open staff window: the background around it as it hangs in the parent view, the window itself
// and the staff member it shows. None of the three is owned by the record.
struct COberMenueEintrag
{
  CHintergrundGrafikDekorierer * mpDekorierer = nullptr;
  AAngestelltenOberMenue * mpOberMenue = nullptr;
  CAngestellter * mpAngestellter = nullptr;
};
