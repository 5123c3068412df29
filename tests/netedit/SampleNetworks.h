#pragma once

// Networks the editor's tests open.
namespace gaspipe::netedit::samples {

// A tree from "ГРП": У1 tees off to У2–У3 and to У4–У5, the longer way.
inline constexpr const char* kTree = R"({"format": "gaspipe-network", "version": 1,
 "category": 0, "method": "program", "density": 0.73, "alpha": 0.55, "local_losses": 10,
 "source": {"node": "ГРП", "pressure": 3000, "note": "ГРП-5"},
 "permissible_loss": 1200, "project": {"name": "Улица Мира"},
 "nodes": [{"id": "ГРП", "demand": 0, "x": 0, "y": 0}, {"id": "У1", "demand": 12.5},
           {"id": "У2", "demand": 30}, {"id": "У3", "demand": 40}, {"id": "У4", "demand": 0},
           {"id": "У5", "demand": 55.5, "colour": "red"}],
 "sections": [{"id": "1", "from": "ГРП", "to": "У1", "length": 150, "path_flow": 44.4, "material": "steel"},
              {"id": "2", "from": "У1", "to": "У2", "length": 150, "path_flow": 20},
              {"id": "3", "from": "У2", "to": "У3", "length": 300, "path_flow": 10, "material": "polyethylene"},
              {"id": "4", "from": "У1", "to": "У4", "length": 250, "path_flow": 34.16},
              {"id": "5", "from": "У4", "to": "У5", "length": 280, "path_flow": 5, "diameter": 100}]}
)";

}  // namespace gaspipe::netedit::samples
