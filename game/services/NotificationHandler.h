#pragma once
// Plans the local reminder notifications when it is created: every earlier reminder of the game is
// cancelled and a fresh series is planned, one reminder per authored text that has a delay.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class NotificationHandler : public rexo::Behaviour {
  public:
    static rexo::Ref<NotificationHandler> Instance;

    std::string title;                             // not used: the product name is the title
    std::string content;                           // text of the reminder being planned
    std::vector<std::string> Allnotificaiontexts;  // the reminder texts (authored)
    // Delay of each text in hours: every 3 days for 6 weeks.
    std::vector<int32_t> AllTimervalueinhrs{72,  144, 216, 288, 360, 432, 504,
                                            576, 648, 720, 792, 864, 936, 1008};
    int32_t Timervalueinhrs = 10;  // delay of the reminder being planned
    int32_t Notificationindexvalue = 0;

    // Hands the reminder held in content and Timervalueinhrs to the notification plug-in (the type is not
    // used).
    void SetNotifications(const std::string& NotificationType);
    void OpenRewardPage() {}

  protected:
    void Awake() override;

  private:
    void PlanNotifications();
};

}  // namespace game
