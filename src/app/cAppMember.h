#pragma once
// The base through which the application object owns members that other
// layers build (see cApp::SetMemberFactories).
class cAppMember
{
public:
    virtual ~cAppMember() = default;
};
