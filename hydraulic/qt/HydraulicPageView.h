#pragma once

#include <QWidget>

#include "hydraulic/HydraulicPage.h"

class QGroupBox;

namespace gaspipe {

class ColouredTextWidget;
class DropDownWidget;
class LabelWidget;
class NumberFieldWidget;
class TextFieldWidget;

// The hydraulic page on screen: every control at its place, bound to the
// page's models. The page must outlive the view.
class HydraulicPageView : public QWidget {
public:
  HydraulicPageView(HydraulicPage& page, QWidget* parent);
  ~HydraulicPageView() override;

  HydraulicPageView(const HydraulicPageView&) = delete;
  HydraulicPageView& operator=(const HydraulicPageView&) = delete;

private:
  QGroupBox* addGroup(const char* objectName, const char* title, const QRect& geometry);
  LabelWidget* addLabel(QWidget* parent, Label& model, const char* objectName, const QRect& geometry,
                        double pointSize = 8);
  NumberFieldWidget* addInputField(QWidget* parent, NumberField& model, const char* objectName,
                                   const QRect& geometry, const char* hint);
  DropDownWidget* addList(QWidget* parent, DropDownList& model, const char* objectName, const QRect& geometry,
                          const char* hint);
  void buildInputGroup();
  void buildResultGroup();

  HydraulicPage& m_page;
};

}  // namespace gaspipe
