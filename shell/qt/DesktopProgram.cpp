/*
 * Members build in declaration order: the services, then the program over them, then its main
 * window.
 */
#include "shell/qt/DesktopProgram.h"

namespace gaspipe {

DesktopProgram::DesktopProgram()
    : m_program(m_services.services()), m_window(std::make_unique<MainWindow>(m_program)) {}

}  // namespace gaspipe
