#include "cultivation/screens/run/PlantV3HostPanel.h"

#include "cultivation/screens/settlement/PlantV3EvolutionPresenter.h"

namespace sprout {

PlantV3HostPanel::PlantV3HostPanel()
    : _configProvider(std::make_shared<PlantV3ConfigProvider>()),
      _host(std::make_unique<PlantV3Host>()),
      _animBridge(std::make_unique<PlantV3AnimBridge>()),
      _evolutionPresenter(std::make_shared<PlantV3EvolutionPresenter>()),
      _protocolAutoSkipConfigProvider(std::make_unique<PlantV3ProtocolAutoSkipConfigProvider>()),
      _protocolAutoSkipTimeService(std::make_unique<PlantV3ProtocolAutoSkipTimeService>()) {}

PlantV3HostPanel::~PlantV3HostPanel() = default;

std::shared_ptr<PlantV3RunData> PlantV3HostPanel::RunData() const {
  return _host->RunData();
}

}  // namespace sprout
