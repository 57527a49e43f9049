#pragma once
// Hands the plan windows the picture editors: the ground-plan picture
// editor for the ground-plan commands and the image editor for picture
// objects.
namespace velmarond {

void InstallPictureEditors();

} // namespace velmarond
