/*
 * Derives the start screen's body, title and error flag from AppViewModel at each read and keeps
 * no copy of them. The constructor forwards the store's change signals, so bound screens read
 * again when an input changes. Without a store the body is the logo alone and no error is
 * reported.
 */
#include "start_screen_state.h"

#include "app_viewmodel.h"
#include "enums.h"
#include "service_locator.h"

StartScreenState::StartScreenState(QObject *parent) : QObject(parent), m_app(ServiceLocator::get<AppViewModel>()) {
    if (!m_app) return;
    // These are the four inputs of bodyFor; leaving one out would let the shown body go stale.
    for (auto signal : {&AppViewModel::initializeStartedChanged, &AppViewModel::stepChanged,
                        &AppViewModel::stepMessageChanged, &AppViewModel::appIsLoadingChanged})
        connect(m_app, signal, this, &StartScreenState::bodyChanged);
    connect(m_app, &AppViewModel::authErrorChanged, this, &StartScreenState::hasAuthErrorChanged);
    connect(m_app, &AppViewModel::isMobileChanged, this, &StartScreenState::titleChanged);
}

int StartScreenState::body() const {
    if (!m_app) return LogoOnly;
    return bodyFor(m_app->initializeStarted(), m_app->step(), m_app->stepMessage(), m_app->appIsLoading());
}

bool StartScreenState::hasAuthError() const { return m_app && !m_app->authError().isNull(); }

StartScreenState::Body StartScreenState::bodyFor(bool initializeStarted, int step, int stepMessage,
                                                 bool appIsLoading) {
    if (initializeStarted) return Loader;
    if (step == AuthSteps::apiUrl) return Initializing;
    // While the store is loading this step falls through to LogoOnly, as the login step does once
    // stepMessage is loginValid.
    if (step == AuthSteps::setApiUrl && !appIsLoading) return AddressForm;
    if (step == AuthSteps::login && stepMessage != AuthMessages::loginValid) return PinView;
    return LogoOnly;
}

QString StartScreenState::title() const { return titleFor(m_app && m_app->isMobile()); }

QString StartScreenState::titleFor(bool isMobile) {
    return isMobile ? QStringLiteral("PELMORA MOBILE") : QStringLiteral("PELMORA");
}
