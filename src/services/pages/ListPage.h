#pragma once

#include "services/pages/ServicePage.h"

/// A titled list of records, each an icon, a name and a value.
class ListPage : public ServicePage {
public:
    static ListPage* Open(engine::World& world, const std::string& titleKey);

    void AddRow(const std::string& icon, const std::string& name, const std::string& value, bool highlighted);
};
