#pragma once

#include <QWidget>

#include "hydraulic/HydraulicPage.h"
#include "ui/ControlLayout.h"

class QGroupBox;

namespace gaspipe {

// The hydraulic page on screen: every control at its place, bound to the
// page's models. The page must outlive the view.
class HydraulicPageView : public QWidget {
public:
  HydraulicPageView(HydraulicPage& page, QWidget* parent);
  ~HydraulicPageView() override;

  // The controls the focus goes through, in reading order.
  QList<QWidget*> focusOrder();

  HydraulicPageView(const HydraulicPageView&) = delete;
  HydraulicPageView& operator=(const HydraulicPageView&) = delete;

private:
  QGroupBox* addGroup(const layout::Control& control);

  HydraulicPage& m_page;
};

}  // namespace gaspipe
